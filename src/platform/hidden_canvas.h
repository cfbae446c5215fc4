#pragma once
#include "platform/canvas.h"

namespace tav {

// A drawing surface nobody sees: it keeps the user scale and draws nothing. A program that runs
// without a window (a print from the command line) repaints onto it for nothing.
class HiddenCanvas : public Canvas {
 public:
  HiddenCanvas(int pixelWidth, int pixelHeight, int dpi) : w_(pixelWidth), h_(pixelHeight), dpi_(dpi) {}
  void line(float, float, float, float) override {}
  void circle(float, float, float) override {}
  void arc(float, float, float, float, float) override {}
  void pixel(float, float) override {}
  void clear() override {}
  void textOut(int, int, const std::string&, const DeviceFont&) override {}
  void takeBackdrop() override {}
  void restoreBackdrop() override {}
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  int logicalDpiX() const override { return dpi_; }
  int logicalDpiY() const override { return dpi_; }

 private:
  int w_, h_, dpi_;
};

}  // namespace tav
