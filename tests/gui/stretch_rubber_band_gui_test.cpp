// Stretch's rubber band on the Qt canvas, painted in bands with the selection that does not move
// kept in the backdrop, shows every pixel that drawing the whole stretched selection over the
// drawing without it, one figure at a time, shows. The fixture overlaps moving and still figures
// and texts, so a change of drawing order would show.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "engine/surface_events.h"
#include "program/program.h"
#include "qt/qt_canvas.h"
#include "render/redraw.h"
#include "support/drawing_fixtures.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr Rgb kRed = makeRgb(255, 0, 0), kGreen = makeRgb(0, 255, 0), kBlue = makeRgb(0, 0, 255);

// The stretch window's corners and the reference point, in drawing units (one per pixel).
constexpr PointF kCorner1{100, 80}, kCorner2{300, 260}, kReference{200, 170};

struct StretchBand : test::ProgramOn<QtCanvas> {
  StretchBand() : test::ProgramOn<QtCanvas>(480, 360, 96) {}
  Program& p = *program;

  int add(int type, Rgb colour, std::initializer_list<float> points, Status status = Status::Sel) {
    const int i = test::AddShownEntity(p, type, colour, points);
    p.entStatus[i] = status;
    return i;
  }
  void addText(float x, float y, double angle, const char* text, Status status = Status::Sel) {
    const int i = add(6, kGreen, {x, y, 16, 0, 0, 0, x, y}, status);
    p.entText[i] = text;
    p.entAngle1[i] = angle;
    p.entRadius[i] = 200;
  }

  // Stretch in four bands, with the window and the reference point clicked.
  void startStretch() {
    canvas.setBands(4);
    p.funcName = "Stretch";
    p.lastFunc = p.lastFuncSeen = "Object Select";
    p.editActive = 1;
    p.frmMain.freecurs.caption = "Ortho/Off";
    RedrawAll(p);
    frmMain::pic1_MouseDown(p, 1, 0, kCorner1.x, kCorner1.y);
    frmMain::pic1_MouseDown(p, 1, 0, kCorner2.x, kCorner2.y);
    frmMain::pic1_MouseDown(p, 1, 0, kReference.x, kReference.y);
  }

  bool inside(PointF pt) const {
    return kCorner1.x < pt.x && pt.x < kCorner2.x && kCorner1.y < pt.y && pt.y < kCorner2.y;
  }

  // The picture drawn the plain way: the drawing without the selection, the rubber line from the
  // reference point, then every selected figure in slot order with its points inside the window
  // moved by the cursor's offset, in one pass.
  QImage drawnWhole(PointF cursor) {
    const int bands = canvas.bands();
    canvas.setBands(1);
    p.redrawLeavesSelectionOut = true;
    RedrawAll(p);
    p.redrawLeavesSelectionOut = false;
    canvas.restoreBackdrop();
    canvas.setPen(kWhite, kDot);
    canvas.line(kReference.x, kReference.y, cursor.x, cursor.y);
    const PointF offset{cursor.x - kReference.x, cursor.y - kReference.y};
    for (int i = 1; i < p.entCount; ++i) {
      if (p.entStatus[i] != Status::Sel) continue;
      EntityPoints pt = StoredPoints(p, i);
      // An ellipse moves whole by its centre, a text by its position or its anchor.
      const std::vector<int> tested = p.entType[i] == EntityType::Line ? std::vector<int>{0, 1}
                                      : p.entType[i] == EntityType::Ellipse ? std::vector<int>{1}
                                      : p.entType[i] == EntityType::Text ? std::vector<int>{0, 3}
                                                          : std::vector<int>{0};
      const EntityPoints before = pt;
      for (int k : tested)
        if (inside(before[k])) {
          pt[k] = {before[k].x + offset.x, before[k].y + offset.y};
          if (p.entType[i] == EntityType::Ellipse) pt[0] = {before[0].x + offset.x, before[0].y + offset.y};
        }
      DrawEntity(p, i, pt);
    }
    QImage whole = canvas.image().copy();
    canvas.setBands(bands);
    return whole;
  }
};

TEST(StretchRubberBandGui, ShowsTheSamePixelsAsDrawingTheWholeSelectionAtEveryMove) {
  StretchBand t;
  Program& p = t.p;
  t.add(1, kRed, {20, 170, 460, 170}, Status::On);  // not selected, under everything
  t.add(1, kBlue, {150, 120, 400, 300});            // one end inside: stretched
  t.add(1, kBlue, {120, 100, 280, 240});            // both ends inside: moved
  t.add(1, kBlue, {20, 20, 460, 340});              // no end inside, across the window
  p.entRadius[t.add(2, kBlue, {200, 170})] = 50;    // its centre inside
  p.entRadius[t.add(2, kRed, {360, 170})] = 80;     // outside, crossed by the moving figures
  t.add(4, kBlue, {250, 150, 210, 150, 0.5f});      // an ellipse with its centre inside
  t.add(5, kRed, {140, 140});                       // a point inside
  t.add(5, kRed, {20, 340});                        // a point outside
  t.addText(180, 160, 0, "Moving text");            // moves over the staying text
  t.addText(150, 150, 30, "Turned moving text");
  t.addText(320, 160, 0, "Staying text");
  t.addText(60, 200, 90, "Upright", Status::On);

  t.startStretch();
  ASSERT_EQ(p.stepNo, 3);

  const PointF cursors[] = {{260, 175}, {330, 150}, {150, 230}};
  std::vector<QImage> shown;
  for (const PointF cursor : cursors) {
    frmMain::pic1_MouseMove(p, 0, 0, cursor.x, cursor.y);
    shown.push_back(t.canvas.image().copy());
  }
  t.canvas.image().save(QStringLiteral(TAVOLIN_BUILD_DIR "/stretch_rubber_band.png"));
  for (std::size_t k = 0; k < shown.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(shown[k], t.drawnWhole(cursors[k]));
  }
  // The plain drawing was a full redraw: the next move adds the still selection to the new
  // backdrop again.
  frmMain::pic1_MouseMove(p, 0, 0, cursors[0].x, cursors[0].y);
  EXPECT_EQ(t.canvas.image(), shown[0]);
}

// The texts that stay are kept painted from one move to the next and painted again only around
// the moving ones: a move that takes the moving texts over them, far away and back leaves no
// pixel of an earlier move behind, on either side of a staying text in the drawing order.
TEST(StretchRubberBandGui, MovingTextsOverAndAwayFromStayingTextsLeaveNoStalePixels) {
  StretchBand t;
  Program& p = t.p;
  t.addText(310, 150, 0, "Staying before");
  t.add(1, kBlue, {150, 120, 400, 300});
  t.addText(180, 160, 0, "Moving text");
  t.addText(200, 200, 60, "Turned moving");
  t.addText(330, 175, 0, "Staying after");
  t.addText(40, 120, 30, "Turned staying");

  t.startStretch();
  ASSERT_EQ(p.stepNo, 3);

  // Over the staying texts on the right, far to the top left, over the turned one, and back.
  const PointF cursors[] = {{335, 165}, {20, 10}, {70, 150}, {335, 165}, {338, 168}};
  std::vector<QImage> shown;
  for (const PointF cursor : cursors) {
    frmMain::pic1_MouseMove(p, 0, 0, cursor.x, cursor.y);
    shown.push_back(t.canvas.image().copy());
  }
  for (std::size_t k = 0; k < shown.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(shown[k], t.drawnWhole(cursors[k]));
  }
}

// A staying text of colour emoji is not drawn in the one colour of the selection: where a moving
// line crosses it, the line lies under it as drawing the whole selection in order puts it.
TEST(StretchRubberBandGui, AStayingTextOfColourEmojiKeepsItsPlaceInTheDrawingOrder) {
  StretchBand t;
  Program& p = t.p;
  t.add(1, kBlue, {150, 120, 400, 300});  // one end inside: it sweeps across the emoji
  const int emoji = t.add(6, kGreen, {320, 220, 40, 0, 0, 0, 320, 220});
  p.entText[emoji] = "👍🏽🇫🇷";
  p.entRadius[emoji] = 200;

  t.startStretch();
  ASSERT_EQ(p.stepNo, 3);
  for (const PointF cursor : {PointF{260, 175}, PointF{270, 190}}) {
    frmMain::pic1_MouseMove(p, 0, 0, cursor.x, cursor.y);
    const QImage shown = t.canvas.image().copy();
    EXPECT_EQ(shown, t.drawnWhole(cursor));
  }
}

}  // namespace
}  // namespace tav
