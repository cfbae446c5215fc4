#include "libraries/hatch_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "database/number_text.h"
#include "engine/geometry.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// Turns every start point, then every end point, of the closed boundary about its first vertex
// by -hatchRotation: the cells are laid axis-parallel in the hatch's own frame.
void turnBoundary(Program& p) {
  const PointF pivot{p.bndX1[0], p.bndY1[0]};
  const int last = p.closingIndex();
  for (auto [xs, ys] : {std::pair{&p.bndX1, &p.bndY1}, std::pair{&p.bndX2, &p.bndY2}}) {
    for (int k = 0; k <= last; ++k) {
      const PointF v = RotatePointAboutBase({(*xs)[k], (*ys)[k]}, pivot, -p.hatchRotation);
      (*xs)[k] = v.x, (*ys)[k] = v.y;
    }
  }
}

struct Box {
  float minX, minY, maxX, maxY;
};

Box boundingBox(const BoundaryPolygon& b) {
  Box box{b.bndX1[0], b.bndY1[0], b.bndX1[0], b.bndY1[0]};
  for (int k = 0; k <= b.closingIndex(); ++k) {
    for (const PointF v : {PointF{b.bndX1[k], b.bndY1[k]}, PointF{b.bndX2[k], b.bndY2[k]}}) {
      box.minX = std::min(box.minX, v.x), box.maxX = std::max(box.maxX, v.x);
      box.minY = std::min(box.minY, v.y), box.maxY = std::max(box.maxY, v.y);
    }
  }
  return box;
}

// The whole cells from the first vertex that reach at least the distance d: d / cell rounded
// half to even, one more when that many cells fall short. False when the count does not fit.
bool cellsToCover(float d, float cell, float& reach) {
  const float q = d / cell;
  const double n = roundHalfEven(q);
  if (!(n <= std::numeric_limits<std::int32_t>::max() - 1)) return false;
  float whole = float(std::int32_t(n));
  if (whole * cell < d) whole = float(std::int32_t(n) + 1);
  reach = whole * cell;
  return true;
}

// The grid lines from `from` on, each the last plus `step` (rounded to 32 bits), while they lie
// below `to`; the first is always laid. `out` also receives the far side of the last cell, so it
// holds one more position than there are lines. Returns the number of lines, or -1 when the
// lines would outnumber the entries of a segment table or do not advance.
int layLines(float from, float step, float to, BoundaryPolygon::Work<float>& out) {
  float s = from;
  out[0] = s;
  for (int n = 1;; ++n) {
    const float next = s + step;
    out[n] = next;
    if (!(next < to)) return n;
    if (next == s || n >= kHatchWorkSlots) return -1;
    s = next;
  }
}

// One boundary edge as the scan sees it: `a` the coordinate across the lines (x for vertical
// lines), `b` the one along them.
struct ScanEdge {
  float a1, b1, a2, b2;
};

// The scan of one grid line at position s across the edges 0..last: crossings into the crossing
// list, an edge lying on the line straight into the segments (lower b first); then the
// crossings sorted along the line and paired, first with second, third with fourth. False when
// a table is full.
template <bool Vertical, typename PushSegment>
bool scanLine(BoundaryPolygon& b, float s, PushSegment push) {
  auto& along = Vertical ? b.hfCrossY : b.hfCrossX;
  b.hfCrossCount = 0;
  for (int k = 0; k <= b.closingIndex(); ++k) {
    const ScanEdge e = Vertical ? ScanEdge{b.bndX1[k], b.bndY1[k], b.bndX2[k], b.bndY2[k]}
                                : ScanEdge{b.bndY1[k], b.bndX1[k], b.bndY2[k], b.bndX2[k]};
    if (e.a1 == e.a2) {
      // Along the line, or a zero-length edge, which gives nothing.
      if (e.b1 != e.b2 && s == e.a1 && !push(std::min(e.b1, e.b2), std::max(e.b1, e.b2))) return false;
      continue;
    }
    float ratio;
    if (e.a1 < e.a2) {
      if (!(e.a1 <= s && s <= e.a2)) continue;
      ratio = (s - e.a1) / (e.a2 - e.a1);
    } else {
      if (!(e.a2 <= s && s <= e.a1)) continue;
      ratio = (e.a1 - s) / (e.a1 - e.a2);
    }
    float at = e.b1;
    if (e.b1 > e.b2) at = e.b1 - (e.b1 - e.b2) * ratio;
    if (e.b1 < e.b2) at = e.b1 + (e.b2 - e.b1) * ratio;
    if (!std::isfinite(at)) continue;
    if (!(Vertical ? b.pushCrossing(s, at) : b.pushCrossing(at, s))) return false;
  }
  const int n = b.hfCrossCount;
  if (n < 2) return true;
  std::sort(along.begin(), along.begin() + n);
  for (int i = 0; i + 1 < n; i += 2)
    if (!push(along[i], along[i + 1])) return false;
  return true;
}

// Every grid line of one direction: the columns' vertical lines into the vertical segments, or
// the rows' horizontal lines into the horizontal ones.
template <bool Vertical>
bool scanLines(BoundaryPolygon& b, int lines) {
  std::int32_t& segments = Vertical ? b.hfVSegCount : b.hfHSegCount;
  segments = 0;
  for (int i = 0; i < lines; ++i) {
    const float s = Vertical ? b.hfColumnX[i] : b.hfRowY[i];
    const auto push = [&b, s](float lo, float hi) {
      return Vertical ? b.pushVSegment(s, lo, s, hi) : b.pushHSegment(lo, s, hi, s);
    };
    if (!scanLine<Vertical>(b, s, push)) return false;
  }
  return true;
}

// The cells that take part, as keys row << 32 | column in hfCellMarks, duplicates allowed.
class CellMarks {
 public:
  explicit CellMarks(BoundaryPolygon& b) : keys_(b.hfCellMarks) {}

  bool mark(int row, int column) {
    if (n_ == int(keys_.size()) && !compact()) return false;
    keys_[n_++] = std::uint64_t(row) << 32 | std::uint32_t(column);
    return true;
  }
  // Sorted (row by row, each row from the left) and each once; false when more cells take part
  // than the origin table holds.
  bool compact() {
    std::sort(keys_.begin(), keys_.begin() + n_);
    n_ = int(std::unique(keys_.begin(), keys_.begin() + n_) - keys_.begin());
    return n_ <= kHatchWorkSlots;
  }
  int size() const { return n_; }
  int row(int i) const { return int(keys_[i] >> 32); }
  int column(int i) const { return int(keys_[i] & 0xffffffffu); }

 private:
  BoundaryPolygon::Work<std::uint64_t>& keys_;
  int n_ = 0;
};

// Whether a segment from lo to hi along a cell side from s1 to s2 gives the side a part inside
// the boundary: it covers the side, or one of its ends lies strictly within it. Touching a
// corner is not enough.
bool overlapsSide(float lo, float hi, float s1, float s2) {
  return (lo <= s1 && hi >= s2) || (s1 < hi && hi < s2) || (s1 < lo && lo < s2);
}

// Marks the cells on both sides of the grid line `line` (among `count` lines laid at `at`)
// whose side from sides[k] to sides[k + 1] a segment from lo to hi overlaps. `markAt(k, c)`
// marks the cell k along the line and c across it.
template <typename Mark>
bool markAlong(const BoundaryPolygon::Work<float>& at, int count, float position, const BoundaryPolygon::Work<float>& sides,
               int sideCount, float lo, float hi, Mark markAt) {
  const auto line = std::lower_bound(at.begin(), at.begin() + count, position);
  if (line == at.begin() + count || *line != position) return true;  // not on a grid line
  const int c = int(line - at.begin());
  // Candidates: the sides that begin below hi and end above lo.
  const int first = int(std::upper_bound(sides.begin() + 1, sides.begin() + sideCount + 1, lo) - sides.begin()) - 1;
  const int end = int(std::lower_bound(sides.begin(), sides.begin() + sideCount, hi) - sides.begin());
  for (int k = std::max(first, 0); k < end; ++k) {
    if (!overlapsSide(lo, hi, sides[k], sides[k + 1])) continue;
    if (!markAt(k, c)) return false;
    if (c >= 1 && !markAt(k, c - 1)) return false;
  }
  return true;
}

// The cell walk, driven by the segments instead of by every cell: each segment marks the cells
// whose sides it overlaps, and the marks, sorted, are the origins in the walk's order.
bool listOrigins(BoundaryPolygon& b, int columns, int rows) {
  CellMarks marks(b);
  for (int k = 0; k < b.hfVSegCount; ++k) {
    const auto mark = [&marks](int row, int column) { return marks.mark(row, column); };
    if (!markAlong(b.hfColumnX, columns, b.hfVSegX1[k], b.hfRowY, rows, b.hfVSegY1[k], b.hfVSegY2[k], mark))
      return false;
  }
  for (int k = 0; k < b.hfHSegCount; ++k) {
    const auto mark = [&marks](int column, int row) { return marks.mark(row, column); };
    if (!markAlong(b.hfRowY, rows, b.hfHSegY1[k], b.hfColumnX, columns, b.hfHSegX1[k], b.hfHSegX2[k], mark))
      return false;
  }
  if (!marks.compact()) return false;
  b.hfOriginCount = 0;
  for (int i = 0; i < marks.size(); ++i) b.pushOrigin(b.hfColumnX[marks.column(i)], b.hfRowY[marks.row(i)]);
  // A boundary within one cell of its first vertex touches no cell side but at that vertex:
  // the one cell of the grid is its cell.
  if (b.hfOriginCount == 0 && columns == 1 && rows == 1) b.pushOrigin(b.hfGridMinX, b.hfGridMinY);
  return true;
}

}  // namespace

CellsResult PrepareHatchCells(Program& p) {
  if (p.hatchRotation != 0.0) {
    RedrawAll(p);
    turnBoundary(p);
  }
  const Box box = boundingBox(p);
  const int row = p.lastRowOf(p.htCurrent);
  if (row < 0) return CellsResult::NotFound;

  p.hfPieceCount = 0;
  p.hfVSegCount = p.hfHSegCount = 0;
  p.hfOriginCount = -1;
  // A negative step repeats the same cells as its magnitude; a zero step (or one that is no
  // number, from a damaged file) has no cells to fill.
  p.hfCellW = std::fabs(p.hatchScale * p.htCellW[row]);
  p.hfCellH = std::fabs(p.hatchScale * p.htCellH[row]);
  if (!(p.hfCellW > 0) || !(p.hfCellH > 0) || !std::isfinite(p.hfCellW) || !std::isfinite(p.hfCellH))
    return CellsResult::Ready;

  const float x0 = p.bndX1[0], y0 = p.bndY1[0];
  float left, right, top, bottom;
  if (!cellsToCover(x0 - box.minX, p.hfCellW, left) || !cellsToCover(box.maxX - x0, p.hfCellW, right) ||
      !cellsToCover(y0 - box.minY, p.hfCellH, top) || !cellsToCover(box.maxY - y0, p.hfCellH, bottom))
    return CellsResult::Full;
  p.hfGridMinX = x0 - left, p.hfGridMaxX = x0 + right;
  p.hfGridMinY = y0 - top, p.hfGridMaxY = y0 + bottom;

  const int columns = layLines(p.hfGridMinX, p.hfCellW, p.hfGridMaxX, p.hfColumnX);
  const int rows = layLines(p.hfGridMinY, p.hfCellH, p.hfGridMaxY, p.hfRowY);
  if (columns < 0 || rows < 0) return CellsResult::Full;
  if (!scanLines<true>(p, columns) || !scanLines<false>(p, rows) || !listOrigins(p, columns, rows))
    return CellsResult::Full;
  --p.hfVSegCount;
  --p.hfHSegCount;
  --p.hfOriginCount;
  return CellsResult::Ready;
}

}  // namespace tav
