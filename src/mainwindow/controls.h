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
  Rgb foreColour = kBlack;
  Rgb backColour = kWhite;
  std::string fontName;  // empty: the window's default font
  float fontSize = 0;    // points; 0: the window's default size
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

// A straight line drawn on the form, end points in twips.
struct LineShape {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb colour = kWhite;
  bool visible = true;
  bool operator==(const LineShape&) const = default;
};

struct MenuItem {
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  bool operator==(const MenuItem&) const = default;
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
