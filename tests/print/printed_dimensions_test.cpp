// Dimensions and leaders on the page. Every entity is drawn at twice the size of the figure
// and printed at half a twip per unit, so a terminator that missed the print scale would show.
#include "engine/geometry.h"
#include "print_fixture.h"

namespace tav {
namespace {

using Lines = std::vector<test::RecordingPrinter::PageLine>;
// A page segment in twips. Its ends are compared in order, so a line printed in reverse fails.
struct Seg {
  float x1, y1, x2, y2;
};

// Checks only the first want.size() printed lines, each end to within 0.01 twips. Extra lines may
// follow, so callers check the total count themselves.
void expectLines(const Lines& got, const std::vector<Seg>& want) {
  ASSERT_GE(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "line " << k);
    test::expectPagePoint(got[k].x1, got[k].y1, want[k].x1, want[k].y1, 1e-2f);
    test::expectPagePoint(got[k].x2, got[k].y2, want[k].x2, want[k].y2, 1e-2f);
  }
}

// An entity with its page points 1 to 4 given (drawn at twice their values).
int dimension(test::PrintRig& rig, std::int16_t type, std::initializer_list<std::pair<float, float>> page) {
  const int i = rig.add(type);
  Program& q = rig.p();
  // The n-th given point goes into the n-th of these four columns, so at most four points may be
  // given.
  ZeroedColumn<float>* xs[] = {&q.entX1, &q.entX2, &q.entX3, &q.entX4};
  ZeroedColumn<float>* ys[] = {&q.entY1, &q.entY2, &q.entY3, &q.entY4};
  int n = 0;
  // Points are stored doubled because lineWorkAt(0.5f) halves them with zero offsets: page (50, 0)
  // is stored as (100, 0) and prints at (50, 0).
  for (const auto& [x, y] : page) (*xs[n])[i] = 2 * x, (*ys[n])[i] = 2 * y, ++n;
  return i;
}

// Each case builds one dimension or leader, prints its line work at half a twip per unit, then
// checks the leading lines in print order and the total.
TEST(PrintedDimensions, EachFigureInItsOrder) {
  struct Case {
    const char* what;
    std::int16_t type;
    std::initializer_list<std::pair<float, float>> points;
    float arrow;  // page units
    float style;
    std::vector<Seg> lines;
    std::size_t total;  // lines printed in all
  } cases[] = {
      {"radial, closed arrow", 8, {{0, 0}, {100, 0}, {130, 0}, {0, 50}}, 10, 1,
       {{10, 0, 50, 0}, {60, 0, 100, 0}, {60, 2.5f, 50, 0}, {60, -2.5f, 50, 0}, {60, -2.5f, 60, 2.5f}, {100, 0, 130, 0},
        {0, 0, 10, 0}, {0, 0, -10, 0}, {0, 0, 0, 10}, {0, 0, 0, -10}},
       10},
      {"radial, slash", 8, {{0, 0}, {100, 0}, {130, 0}, {0, 50}}, 10, 3,
       {{10, 0, 100, 0}, {47.5f, 2.5f, 52.5f, -2.5f}, {100, 0, 130, 0}},
       7},
      {"radial without a terminator style", 8, {{0, 0}, {100, 0}, {130, 0}, {0, 50}}, 10, 0, {}, 0},
      {"leader, closed arrow", 9, {{0, 0}, {40, -30}, {80, -30}}, 10, 1,
       {{8, -6, 40, -30}, {40, -30, 80, -30}, {0, 0, 6.5f, -8}, {0, 0, 9.5f, -4}, {9.5f, -4, 6.5f, -8}},
       5},
      {"leader, slash prints an open arrow", 9, {{0, 0}, {40, -30}, {80, -30}}, 10, 3,
       {{0, 0, 40, -30}, {40, -30, 80, -30}, {0, 0, 6.5f, -8}, {0, 0, 9.5f, -4}},
       4},
      {"ortho, arrows inside", 7, {{0, 0}, {100, 0}, {100, -50}, {0, -50}}, 10, 1,
       {{100, -6.66f, 100, -56.66f}, {0, -6.66f, 0, -56.66f}, {90, -50, 10, -50}, {90, -52.5f, 100, -50},
        {90, -47.5f, 100, -50}, {90, -52.5f, 90, -47.5f}, {10, -52.5f, 0, -50}, {10, -47.5f, 0, -50},
        {10, -52.5f, 10, -47.5f}},
       9},
      {"ortho, arrows outside", 7, {{0, 0}, {100, 0}, {100, -50}, {0, -50}}, 40, 1,
       {{100, -26.64f, 100, -76.64f}, {0, -26.64f, 0, -76.64f}, {140, -50, 180, -50}, {140, -60, 100, -50},
        {140, -40, 100, -50}, {140, -60, 140, -40}, {-40, -50, -80, -50}},
       10},
      {"ortho without a terminator style: extension lines only", 7, {{0, 0}, {100, 0}, {100, -50}, {0, -50}}, 10, 0,
       {{100, -6.66f, 100, -56.66f}, {0, -6.66f, 0, -56.66f}},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::PrintRig rig;
    const int i = dimension(rig, c.type, c.points);
    Program& q = rig.p();
    // For these types the terminator style sits in entTermStyle: 1 gives closed arrows, 3 a slash
    // and 0 none.
    q.entTermStyle[i] = c.style;
    // Stored doubled like the points, so after the half-twip scale the arrow measures c.arrow on
    // the page; an arrow of 10 is stored as 20.
    q.entArrowSize[i] = 2 * c.arrow;
    q.entAngle2[i] = 2 * c.arrow;  // a leader's arrow size
    rig.lineWorkAt(0.5f);
    // The total also counts lines that are not listed, such as the four centre-mark arms the
    // radial slash case leaves out of its list.
    EXPECT_EQ(rig.printer.lines.size(), c.total);
    expectLines(rig.printer.lines, c.lines);
  }
}

// The angular dimension's own lines, then its arc, unbroken whatever its terminator style.
TEST(PrintedDimensions, AngularDimensionThenItsArc) {
  struct Case {
    std::int16_t style;
    std::size_t ownLines;
  } cases[] = {{1, 8}, {2, 6}, {3, 4}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    test::PrintRig rig;
    const int i = dimension(rig, 10, {{0, 0}, {100, 0}, {0, -100}});
    Program& q = rig.p();
    // Unlike the types above, the angular dimension reads its style from entStyle and its arrow
    // size from entTermStyle.
    q.entStyle[i] = c.style;
    q.entTermStyle[i] = 20;  // arrow size 10 on the page
    q.entRadius[i] = 100;    // arc radius 50 on the page
    // Angles are in radians, running from the first leg at 0 to the second, straight up the
    // screen.
    q.entAngle1[i] = 0, q.entAngle2[i] = kHalfPi;
    rig.lineWorkAt(0.5f);
    const Lines& lines = rig.printer.lines;
    ASSERT_EQ(lines.size(), c.ownLines);
    // Only the closed style has its coordinates checked; the others are checked by count alone.
    if (c.style == 1)
      expectLines(lines, {{106.66f, 0, 60, 0}, {52.5f, -10, 50, 0}, {47.5f, -10, 50, 0}, {52.5f, -10, 47.5f, -10},
                          {0, -106.66f, 0, -60}, {10, -52.5f, 0, -50}, {10, -47.5f, 0, -50}, {10, -52.5f, 10, -47.5f}});
    ASSERT_EQ(rig.printer.curves.size(), 1u);
    const auto& arc = rig.printer.curves[0];
    EXPECT_TRUE(arc.dashes.empty());
    // The arc starts on the first leg at page radius 50 and ends on the second. Page y grows
    // downward, so up the screen is -50.
    const PointF from = test::CurveStart(arc), to = test::CurveEnd(arc);
    test::expectPagePoint(from.x, from.y, 50, 0);
    test::expectPagePoint(to.x, to.y, 0, -50, 1e-3f);
  }
}

}  // namespace
}  // namespace tav
