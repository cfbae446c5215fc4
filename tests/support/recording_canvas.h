#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace tav::test {

// One drawing operation as the recording canvas saw it, with the pen in force.
struct CanvasOp {
  enum Kind { Line, Circle, Arc, Pixel, Text } kind = Line;
  float a = 0, b = 0, c = 0, d = 0, e = 0;  // line x1,y1,x2,y2; circle cx,cy,r; arc cx,cy,r,start,end
  Rgb colour = 0;
  int style = 0;
  std::string text;  // Text: the string; x, y device point in a, b
  DeviceFont font;
};

// A canvas that keeps the operations drawn since the last clear. The backdrop is a snapshot of
// that list; restoring it makes the visible list equal to the snapshot.
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int pixelWidth = 800, int pixelHeight = 600, int dpi = 96)
      : w_(pixelWidth), h_(pixelHeight), dpi_(dpi) {}

  void line(float x1, float y1, float x2, float y2) override { push(make(CanvasOp::Line, x1, y1, x2, y2)); }
  void circle(float cx, float cy, float r) override { push(make(CanvasOp::Circle, cx, cy, r)); }
  void arc(float cx, float cy, float r, float start, float end) override {
    push(make(CanvasOp::Arc, cx, cy, r, start, end));
  }
  void pixel(float x, float y) override { push(make(CanvasOp::Pixel, x, y)); }
  void clear() override {
    ops.clear();
    ++clears;
    log.push_back("clear");
  }
  void textOut(int x, int y, const std::string& utf8, const DeviceFont& font) override {
    CanvasOp op = make(CanvasOp::Text, float(x), float(y));
    op.text = utf8;
    op.font = font;
    push(op);
  }
  void takeBackdrop() override {
    backdrop = ops;
    ++takes;
    log.push_back("take");
  }
  void restoreBackdrop() override {
    ops = backdrop;
    ++restores;
    log.push_back("restore");
  }
  int pixelWidth() const override { return w_; }
  int pixelHeight() const override { return h_; }
  int logicalDpiX() const override { return dpi_; }
  int logicalDpiY() const override { return dpi_; }

  void resize(int w, int h) override { w_ = w, h_ = h; }
  // Forgets everything recorded (ops, backdrop, counters, log).
  void reset() {
    ops.clear();
    backdrop.clear();
    log.clear();
    clears = takes = restores = 0;
  }
  std::vector<CanvasOp> opsOfKind(CanvasOp::Kind k) const {
    std::vector<CanvasOp> out;
    for (const auto& op : ops)
      if (op.kind == k) out.push_back(op);
    return out;
  }

  std::vector<CanvasOp> ops;       // visible since the last clear
  std::vector<CanvasOp> backdrop;  // snapshot taken by takeBackdrop
  std::vector<std::string> log;    // "clear", "take", "restore", "line", "circle", ...
  int clears = 0, takes = 0, restores = 0;

 private:
  static CanvasOp make(CanvasOp::Kind kind, float a, float b, float c = 0, float d = 0, float e = 0) {
    CanvasOp op;
    op.kind = kind;
    op.a = a, op.b = b, op.c = c, op.d = d, op.e = e;
    return op;
  }
  void push(CanvasOp op) {
    op.colour = penColour();
    op.style = penStyle();
    static const char* names[] = {"line", "circle", "arc", "pixel", "text"};
    log.push_back(names[op.kind]);
    ops.push_back(std::move(op));
  }
  int w_, h_, dpi_;
};

}  // namespace tav::test
