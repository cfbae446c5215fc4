#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "database/utf8_text.h"

namespace tav::test {

// Width 0.8 x characters x cap height: the rule of ezdxf_text_boxes.py.
inline double WidthByCharacters(std::string_view text, double height) {
  return 0.8 * double(Utf8Characters(std::string(text)).size()) * height;
}

// A point of a text's box, in the world's file units.
struct BoxPoint {
  double x, y;
};
inline BoxPoint operator+(BoxPoint a, BoxPoint b) { return {a.x + b.x, a.y + b.y}; }
inline BoxPoint operator-(BoxPoint a, BoxPoint b) { return {a.x - b.x, a.y - b.y}; }
inline BoxPoint operator*(double s, BoxPoint a) { return {s * a.x, s * a.y}; }
inline double Distance(BoxPoint a, BoxPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A line of text's box: the start and end of its baseline and the top of each, round the box.
using TextBox = std::array<BoxPoint, 4>;

// The box that starts its baseline at `start`, runs `length` along the unit direction `along`
// and reaches `height` up the unit direction `up`.
inline TextBox BoxAlong(BoxPoint start, BoxPoint along, BoxPoint up, double length, double height) {
  const BoxPoint end = start + length * along;
  return {start, end, end + height * up, start + height * up};
}

// A row of ezdxf_text_boxes.py: the entity's place, its box, and the line's text after a tab.
struct EzdxfBoxRow {
  std::size_t entity = 0;
  TextBox box{};
  std::string text;
};
inline EzdxfBoxRow ReadEzdxfBoxRow(const std::string& row) {
  EzdxfBoxRow r;
  std::istringstream cells(row);
  cells >> r.entity;
  for (BoxPoint& q : r.box) cells >> q.x >> q.y;
  const std::size_t tab = row.rfind('\t');
  if (tab != std::string::npos) r.text = row.substr(tab + 1);
  return r;
}

// Each corner of one box lies at a corner of the other: the same box, whichever way it reads.
inline void ExpectSameBox(const TextBox& got, const TextBox& expected, double tolerance) {
  auto show = [](const TextBox& b) {
    std::ostringstream s;
    for (const BoxPoint& q : b) s << " (" << q.x << ", " << q.y << ")";
    return s.str();
  };
  for (const BoxPoint& corner : expected) {
    double nearest = INFINITY;
    for (const BoxPoint& q : got) nearest = std::min(nearest, Distance(q, corner));
    EXPECT_LT(nearest, tolerance) << "got" << show(got) << ", expected" << show(expected);
  }
}

}  // namespace tav::test
