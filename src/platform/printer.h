#pragma once
#include <string>

#include "platform/device_font.h"

namespace tav {

// The printer: a page with a user coordinate system, a pen width, lines, points and rotated
// text, and the end of the document that sends the page out.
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
  virtual void line(float x1, float y1, float x2, float y2) = 0;
  virtual void point(float x, float y) = 0;
  virtual void textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) = 0;
  // Sends the page out. When it went into a file instead of to a printer: the path of the file
  // written; otherwise "".
  virtual std::string endDocument() = 0;
};

}  // namespace tav
