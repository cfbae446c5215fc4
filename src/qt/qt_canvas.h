#pragma once
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <optional>

#include "platform/canvas.h"

namespace tav {

// The drawing surface on a QImage, with a second QImage as its backdrop. Drawing is aliased
// with a one-pixel pen, so what the core draws lands on exact pixels.
class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(int pixelWidth = 1, int pixelHeight = 1, int dpi = 96);
  ~QtCanvas() override;

  void line(float x1, float y1, float x2, float y2) override;
  void circle(float cx, float cy, float r) override;
  void arc(float cx, float cy, float r, float start, float end) override;
  void pixel(float x, float y) override;
  void clear() override;
  void textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) override;
  void takeBackdrop() override;
  void restoreBackdrop() override;

  int pixelWidth() const override { return image_.width(); }
  int pixelHeight() const override { return image_.height(); }
  int logicalDpiX() const override { return dpiX_; }
  int logicalDpiY() const override { return dpiY_; }

  // A new pixel size keeps what the surface showed in its top-left part and fills the rest
  // with the background.
  void resize(int pixelWidth, int pixelHeight) override;
  void setLogicalDpi(int dpiX, int dpiY);

  // The picture, with every primitive drawn so far.
  const QImage& image() const {
    endPainting();
    return image_;
  }
  const QImage& backdrop() const { return backdrop_; }

 private:
  // One painter stays open on the picture between primitives, so a redraw of many entities does
  // not pay for a painter each; it is closed before the picture is copied, read or replaced.
  QPainter& painter();
  void endPainting() const;
  // Copies an image into another of the same size and format without a new allocation.
  static void copyPixels(const QImage& from, QImage& to);

  QImage blankImage(int w, int h) const;
  std::optional<QRectF> deviceBox(float cx, float cy, float r) const;
  double xScale() const;  // device pixels per drawing unit
  double yScale() const;

  mutable std::unique_ptr<QPainter> painter_;
  Rgb painterColour_ = 0;  // the pen the open painter holds
  int painterStyle_ = 0;
  QImage image_;
  QImage backdrop_;
  int dpiX_, dpiY_;
};

}  // namespace tav
