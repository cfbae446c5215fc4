#pragma once
#include <string>
#include <vector>

#include "platform/device_font.h"

namespace tav {

// How the end of a document went: whether the page was written or sent, and, when it went (or
// was to go) into a file instead of to a printer, the path of that file.
struct PrintedPage {
  bool written = false;
  std::string file;
};

// The printer: a page with a user coordinate system, a pen width and dash pattern, lines, points,
// elliptic arcs and rotated text, and the end of the document that sends the page out.
class Printer {
 public:
  virtual ~Printer() = default;
  // False when there is no printer to ask.
  virtual bool available() const = 0;
  // The printable page in twips and the orientation (1 portrait, 2 landscape).
  virtual double pageWidthTwips() const = 0;
  virtual double pageHeightTwips() const = 0;
  virtual int orientation() const = 0;
  virtual void setOrientation(int orientation) = 0;
  virtual int logicalDpiY() const = 0;

  virtual void setScale(float left, float top, float width, float height) = 0;
  // The pen width in dots of 1/600 inch, whatever the device's resolution.
  virtual void setPenWidth(int dots) = 0;
  // The dash pattern of the lines and arcs that follow, in page units: lengths drawn and left
  // blank in turn, beginning with one drawn, the first line or arc starting `offset` into the
  // pattern. An empty pattern draws them solid.
  virtual void setDashes(const std::vector<float>& pattern, float offset) = 0;
  virtual void line(float x1, float y1, float x2, float y2) = 0;
  virtual void point(float x, float y) = 0;
  // An arc of the ellipse with centre (cx, cy), first semi-axis (ax, ay) and the second semi-axis
  // `ratio` times as long, a quarter turn counter-clockwise on the page from the first: the
  // points C + cos t A + ratio sin t (ay, -ax) for t from `start` through `sweep` radians. A
  // circle of radius r is the axis (r, 0) at ratio 1.
  virtual void ellipticArc(float cx, float cy, float ax, float ay, float ratio, double start, double sweep) = 0;
  virtual void textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) = 0;
  // Sends the page out.
  virtual PrintedPage endDocument() = 0;
};

}  // namespace tav
