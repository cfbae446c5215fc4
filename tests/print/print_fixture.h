#pragma once
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/main_events.h"
#include "program/event_registry.h"
#include "support/form_events.h"
#include "support/test_program.h"

namespace tav::test {

// A started program on the recording printer (US Letter, 12240 x 15840 twips, 600 dpi) with
// helpers that put selected entities into the table and drive File > Print and the Print
// Scale dialog.
struct PrintRig {
  TestProgram t;
  RecordingPrinter& printer = t.printer;

  PrintRig() {
    frmMain::Form_Load(t.p());
    t.canvas.reset();
  }
  Program& p() { return t.p(); }

  int add(std::int16_t type, Status status = Status::Sel) {
    Program& q = p();
    const int i = q.entCount++;
    q.entType[i] = EntityType(type);
    q.entStatus[i] = status;
    q.entColour[i] = makeRgb(0, 0, 255);  // "1:Blue"
    return i;
  }
  int line(float x1, float y1, float x2, float y2, std::int16_t style = 0) {
    const int i = add(1);
    p().entX1[i] = x1, p().entY1[i] = y1, p().entX2[i] = x2, p().entY2[i] = y2;
    p().entStyle[i] = style;
    return i;
  }
  int circle(float cx, float cy, float r) {
    const int i = add(2);
    p().entX1[i] = cx, p().entY1[i] = cy, p().entRadius[i] = r;
    return i;
  }
  // An arc with its end points where its angles put them.
  int arc(float cx, float cy, float r, double a1, double a2, std::int16_t style = 0);
  int text(float x, float y, float size, double angle, const std::string& s) {
    const int i = add(6);
    p().entX1[i] = x, p().entY1[i] = y, p().entX2[i] = size, p().entAngle1[i] = angle;
    p().entText[i] = s;
    p().entFont[i] = "Garamond";
    return i;
  }

  // File > Print, then the value typed into the emptied box (none: the fitted value), then Print.
  void printAt(const std::string& scale = "") {
    ClickControl(p(), "picset");
    EXPECT_TRUE(p().frmprintset.visible) << p().frmMain.entry.text;
    if (!scale.empty()) {
      RaiseEvent(p(), "frmprintset.Text1", Event::Click);
      TypeKeys(p(), "frmprintset.Text1", scale);
    }
    RaiseEvent(p(), "frmprintset.Command1", Event::Click);
  }
  // Sets the page mapping by hand and runs the line work alone.
  void lineWorkAt(float scale, float offsetX = 0, float offsetY = 0);
};

struct PrintFixture : ::testing::Test, PrintRig {};

// The point of a printed arc at parameter t (radians, counted as its start and sweep are).
PointF CurvePoint(const RecordingPrinter::PageCurve& c, double t);
inline PointF CurveStart(const RecordingPrinter::PageCurve& c) { return CurvePoint(c, c.start); }
inline PointF CurveEnd(const RecordingPrinter::PageCurve& c) { return CurvePoint(c, c.start + c.sweep); }
// Whether a dash pattern (with its offset) inks the spot `at` page units along its line or arc.
bool Inked(const std::vector<float>& dashes, float offset, double at);

// Near-equality of page points, in twips.
inline void expectPagePoint(float x, float y, float wantX, float wantY, float tolerance = 1e-3f) {
  EXPECT_NEAR(x, wantX, tolerance);
  EXPECT_NEAR(y, wantY, tolerance);
}

}  // namespace tav::test
