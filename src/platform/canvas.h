#pragma once
#include <string>

#include "platform/colour.h"
#include "platform/device_font.h"

namespace tav {

// The drawing surface: a picture with a user coordinate system (left, top, width, height in
// drawing units, y growing downward), a pen, and a backdrop image that previews restore.
// The scale and the pen are kept here; the implementations only draw.
class Canvas {
 public:
  virtual ~Canvas() = default;

  void setScale(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }
  float scaleLeft() const { return left_; }
  float scaleTop() const { return top_; }
  float scaleWidth() const { return width_; }
  float scaleHeight() const { return height_; }

  void setPen(Rgb colour, int dashStyle) {
    penColour_ = colour;
    penStyle_ = dashStyle;
    selects_ = false;
  }
  // The pen of what is selected: white, in the dash style given. A surface shows a text drawn
  // in it selected even where its glyphs keep colours of their own (a colour emoji).
  void setSelectionPen(int dashStyle) {
    setPen(kWhite, dashStyle);
    selects_ = true;
  }
  // Another dash style for the same pen; the selection pen stays the selection pen.
  void setDashStyle(int dashStyle) { penStyle_ = dashStyle; }
  Rgb penColour() const { return penColour_; }
  int penStyle() const { return penStyle_; }
  bool penSelects() const { return selects_; }
  Rgb backColour() const { return backColour_; }

  // Drawing in user coordinates, in the current pen. The surface clips to its area.
  virtual void line(float x1, float y1, float x2, float y2) = 0;
  virtual void circle(float cx, float cy, float r) = 0;
  // Counter-clockwise on the screen from start to end (radians), through 0 when end < start.
  virtual void arc(float cx, float cy, float r, float start, float end) = 0;
  virtual void pixel(float x, float y) = 0;
  // Fills the surface with the background colour.
  virtual void clear() = 0;
  // Text at a device point (pixels): the text's top-left corner sits on the point and the
  // text is rotated about it by the font's escapement. Drawn in the pen colour.
  virtual void textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) = 0;

  // Copies the surface into the backdrop; copies the backdrop back onto the surface.
  virtual void takeBackdrop() = 0;
  virtual void restoreBackdrop() = 0;
  // Marks what a preview draws from beginSteady() to endSteady() as steady: every preview over
  // the same backdrop draws it again the same, in the same place among what changes. A surface
  // may keep steady texts painted and paint them again only where a changing text meets them;
  // by default they are drawn as anything else.
  virtual void beginSteady() {}
  virtual void endSteady() {}
  // Repeats in its place the next steady run of the last preview over the same backdrop, as it
  // was drawn between its beginSteady() and endSteady(). False when the surface did not keep
  // it: the caller then draws it.
  virtual bool repeatSteady() { return false; }

  // Gives the surface a new size in pixels, keeping what it showed in its top-left part; the
  // user scale is left alone. A surface of a fixed size ignores it.
  virtual void resize(int /*pixelWidth*/, int /*pixelHeight*/) {}
  // The surface's size in pixels and its logical pixels per inch.
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  virtual int logicalDpiX() const = 0;
  virtual int logicalDpiY() const = 0;
  double twipsWidth() const { return pixelWidth() * 1440.0 / logicalDpiX(); }
  double twipsHeight() const { return pixelHeight() * 1440.0 / logicalDpiY(); }

  // User coordinates to device pixels (fractional).
  double toDeviceX(float x) const { return (double(x) - left_) * pixelWidth() / width_; }
  double toDeviceY(float y) const { return (double(y) - top_) * pixelHeight() / height_; }

 private:
  float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  Rgb penColour_ = makeRgb(255, 255, 0);
  int penStyle_ = kSolid;
  bool selects_ = false;
  Rgb backColour_ = kBlack;
};

}  // namespace tav
