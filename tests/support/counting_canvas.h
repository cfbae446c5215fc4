#pragma once
#include <string>

#include "platform/canvas.h"

namespace tav::test {

// A surface that only counts what it is asked to draw, so that a benchmark measures the
// engine's own work and not the painting.
class CountingCanvas : public Canvas {
 public:
  CountingCanvas(int pixelWidth = 800, int pixelHeight = 600, int dpi = 96)
      : w_(pixelWidth), h_(pixelHeight), dpi_(dpi) {}
  void line(float, float, float, float) override { ++lines; }
  void circle(float, float, float) override { ++shapes; }
  void arc(float, float, float, float, float) override { ++shapes; }
  void pixel(float, float) override { ++shapes; }
  void clear() override { ++clears; }
  void textOut(int, int, const std::string&, const DeviceFont&) override { ++texts; }
  void takeBackdrop() override {}
  void restoreBackdrop() override { ++restores; }
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  int logicalDpiX() const override { return dpi_; }
  int logicalDpiY() const override { return dpi_; }

  long long lines = 0, shapes = 0, texts = 0, clears = 0, restores = 0;

 private:
  int w_, h_, dpi_;
};

}  // namespace tav::test
