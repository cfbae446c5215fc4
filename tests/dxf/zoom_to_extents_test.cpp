#include "dxf/import/zoom_to_extents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_fixture.h"

namespace tav {
namespace {

// A scale's left, top, width and height.
struct Scale {
  float left, top, width, height;
  bool operator==(const Scale&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Scale& s) {
  return os << "(" << s.left << ", " << s.top << ", " << s.width << ", " << s.height << ")";
}

// A program whose surface is `width` x `height` pixels.
struct Surface : test::DxfFixture {
  Surface(int width, int height) : test::DxfFixture(width, height) {}
  int add(int type, std::vector<float> points, Status status = Status::On) {
    return test::DxfFixture::add(type, std::move(points), status);
  }
  Scale zoom() {
    ZoomToDrawingExtents(p());
    const Scale s{canvas.scaleLeft(), canvas.scaleTop(), canvas.scaleWidth(), canvas.scaleHeight()};
    // The view window mirrors the new scale.
    EXPECT_EQ(p().viewXMin, s.left);
    EXPECT_EQ(p().viewYMin, s.top);
    EXPECT_EQ(p().viewXMax, s.left + s.width);
    EXPECT_EQ(p().viewYMax, s.top + s.height);
    return s;
  }
};

TEST(ZoomToExtentsTest, TheExtentsAreFittedWithTheSurfacesProportionAndAMargin) {
  struct Case {
    const char* what;
    int width, height;
    std::vector<float> line;
    Scale expected;
  };
  const Case cases[] = {
      {"twice as wide as high", 800, 400, {0, 0, 100, 50}, {-2.5f, -1.25f, 105, 52.5f}},
      {"square: the extents fill the upper half", 600, 600, {0, 0, 100, 50}, {-2.5f, -2.5f, 105, 105}},
      {"the width is rounded, the height is not", 800, 400, {0, 0, 10.4f, 0}, {-0.25f, -0.125f, 10.5f, 5.25f}},
      {"tall extents widen the window", 800, 400, {0, 0, 10, 100}, {-5, -2.5f, 210, 105}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface s(c.width, c.height);
    s.add(1, c.line);
    EXPECT_EQ(s.zoom(), c.expected);
  }
}

TEST(ZoomToExtentsTest, EachTypeFeedsItsOwnPoints) {
  struct Case {
    const char* what;
    int type;
    std::vector<float> points;
    float radius;
    Scale expected;  // on a square surface
  };
  const Case cases[] = {
      {"circle: -10..10 both ways", 2, {0, 0}, 10, {-10.5f, -10.5f, 21, 21}},
      {"arc: start, end and middle", 3, {500, 500, 0, 0, 20, 0, 10, -10}, 5, {-0.5f, -10.5f, 21, 21}},
      {"ortho: points 1, 2, 3 and 5", 7, {0, 0, 20, 0, 20, 10, 900, 900, 10, 20}, 0, {-0.5f, -0.5f, 21, 21}},
      {"radial: points 1 and 5", 8, {0, 0, 900, 900, 900, 900, 900, 900, 20, 20}, 0, {-0.5f, -0.5f, 21, 21}},
      {"leader: points 1 and 3", 9, {0, 0, 900, 900, 20, 20, 900, 900, 900, 900}, 0, {-0.5f, -0.5f, 21, 21}},
      {"angular: points 5, 1, 2 and 3", 10, {0, 0, 20, 0, 0, 20, 900, 900, 10, 10}, 0, {-0.5f, -0.5f, 21, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface s(600, 600);
    const int i = s.add(c.type, c.points);
    s.p().entRadius[i] = c.radius;
    EXPECT_EQ(s.zoom(), c.expected);
  }
}

TEST(ZoomToExtentsTest, ATextCountsWithItsBaselineAndHeightAtItsAngle) {
  // The test metrics make 20 characters at size 12 120 units wide, 0.95 of which count: 114.
  Surface s(600, 600);
  const int i = s.add(6, {0, 0, 12});
  s.p().entText[i] = std::string(20, 'x');
  s.p().entAngle1[i] = 90;
  const Scale got = s.zoom();
  // Fed: (0, 0), about (0, -114) and about (12, 0): W = 12 rounds, H = 114, widened to 114.
  EXPECT_NEAR(got.top, -114 - 0.025 * 114, 1e-3);
  EXPECT_NEAR(got.height, 1.05 * 114, 1e-3);
  EXPECT_NEAR(got.width, 1.05 * 114, 1e-3);
  EXPECT_NEAR(got.left, -0.025 * 114, 1e-3);
}

TEST(ZoomToExtentsTest, OnlyShownAndSelectedEntitiesOfTheDrawingsTypesCount) {
  Surface s(600, 600);
  s.add(1, {0, 0, 20, 20});
  s.add(1, {0, 0, 20, 20}, Status::Sel);
  s.add(1, {-900, -900, 900, 900}, Status::Off);
  s.add(1, {-900, -900, 900, 900}, Status::Out);
  s.add(1, {-900, -900, 900, 900}, Status::Empty);
  s.add(25, {-900, -900});
  s.add(11, {-900, -900, 900, 900});
  s.add(30, {-900, -900, 900, 900});
  EXPECT_EQ(s.zoom(), (Scale{-0.5f, -0.5f, 21, 21}));
}

TEST(ZoomToExtentsTest, ExtentsWithoutSizeAndNoExtentsAtAll) {
  // Nothing to fit: the current view is taken for the extents and widened by 5 %.
  Surface empty(600, 600);
  empty.setView(0, 0, 100, 100);
  EXPECT_EQ(empty.zoom(), (Scale{-2.5f, -2.5f, 105, 105}));

  // A single point: the view keeps its size, centred on it.
  Surface point(600, 600);
  point.setView(0, 0, 100, 100);
  point.add(5, {500, 300});
  EXPECT_EQ(point.zoom(), (Scale{450, 250, 100, 100}));

  // A surface without height: the view stays, and the drawing is repainted.
  Surface flat(600, 0);
  flat.setView(0, 0, 100, 100);
  flat.add(1, {0, 0, 20, 20});
  EXPECT_EQ(flat.zoom(), (Scale{0, 0, 100, 100}));
  EXPECT_GT(flat.canvas.clears, 0);
}

}  // namespace
}  // namespace tav
