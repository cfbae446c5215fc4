#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/colour.h"

namespace tav {

// Plain control state. The window bindings show it and forward events to the core's handlers.
struct Geometry {
  int left = 0, top = 0, width = 0, height = 0;  // twips, in the form's client area
};

struct TextBox {
  std::string text;
  int selStart = 0;
  bool visible = true;
  bool enabled = true;
  std::string toolTip;
  Geometry geo;
};

struct Label {
  std::string caption;
  bool visible = true;
  Geometry geo;
};

struct CommandButton {
  std::string caption;
  std::string toolTip;
  bool visible = true;
  bool enabled = true;
  Geometry geo;
};

struct ListBox {
  std::vector<std::string> items;
  int listIndex = -1;
  bool visible = true;
  Geometry geo;
};

struct MenuItem {
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

struct PictureBox {
  Rgb backColour = kBlack;
  Rgb foreColour = makeRgb(0, 255, 255);
  std::string fontName = "Garamond";
  float fontSize = 8.25f;
  bool fontUnderline = false;
  bool visible = true;
  Geometry geo;
};

struct Form {
  std::string caption;
  bool visible = false;
  bool loaded = false;
  Geometry geo;
};

}  // namespace tav
