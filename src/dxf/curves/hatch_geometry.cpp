#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "dxf/curves/hatch_edges.h"
#include "dxf/curves/hatch_geometry.h"

namespace tav {

namespace {

// A boundary reaching beyond this would make squares that are no numbers.
constexpr double kHatchReach = 1e150;
// ezdxf draws a dash pattern whose period is shorter than this as a solid line.
constexpr double kShortestHatchPeriod = 1e-9;
// A bulge below this is taken as a straight piece, as ezdxf takes a polyline's: the arc lies
// within a two-millionth of its chord of it.
constexpr double kStraightHatchBulge = 1e-6;

// A pattern family's frame: u along its lines from the base point, v across them.
struct HatchFrame {
  DxfVec base, along;  // `along` a unit vector

  DxfVec of(DxfVec p) const {
    const double x = p.x - base.x, y = p.y - base.y;
    return {x * along.x + y * along.y, along.x * y - along.y * x, 0};
  }
  DxfVec point(double u, double v) const { return {base.x + u * along.x - v * along.y, base.y + u * along.y + v * along.x, 0}; }
};

// A piece of a loop in a frame along which v only grows or only falls: a segment, or an arc
// that keeps to one side of its centre. It crosses the line at v when vlo <= v < vhi, so that a
// closed loop crosses every line an even number of times.
struct HatchSweepPiece {
  double vlo = 0, vhi = 0;
  DxfVec a, b;             // its ends
  DxfVec centre;           // an arc's
  double radius = 0;
  int side = 0;            // an arc's: +1 right of its centre (larger u), -1 left; 0 a segment

  double uAt(double v) const {
    if (side == 0) return a.x + (v - a.y) / (b.y - a.y) * (b.x - a.x);
    const double dv = v - centre.y;
    return centre.x + side * std::sqrt(std::max(0.0, (radius - dv) * (radius + dv)));
  }
};

void AddHatchSweepPiece(std::vector<HatchSweepPiece>& out, DxfVec a, DxfVec b, DxfVec centre, double radius, int side) {
  if (a.y == b.y) return;  // crosses no line
  out.push_back({std::min(a.y, b.y), std::max(a.y, b.y), a, b, centre, radius, side});
}

// The piece from a to b (frame coordinates) of `bulge`, cut where v turns.
void AddHatchChainPiece(std::vector<HatchSweepPiece>& out, DxfVec a, DxfVec b, double bulge) {
  if (std::fabs(bulge) < kStraightHatchBulge) return AddHatchSweepPiece(out, a, b, {}, 0, 0);
  const DxfVec chord = b - a;
  const double length = std::hypot(chord.x, chord.y);
  if (!(length > 0)) return;
  const double toCentre = (1 - bulge * bulge) / (4 * bulge);
  const DxfVec centre{(a.x + b.x) / 2 - toCentre * chord.y, (a.y + b.y) / 2 + toCentre * chord.x, 0};
  const double radius = length * (1 / std::fabs(bulge) + std::fabs(bulge)) / 4;
  const double startAngle = std::atan2(a.y - centre.y, a.x - centre.x);
  const double sweep = 4 * std::atan(bulge);
  if (!std::isfinite(centre.x + centre.y + radius + startAngle)) return AddHatchSweepPiece(out, a, b, {}, 0, 0);
  // The angles of the top and bottom of the circle (a quarter turn plus whole half turns)
  // strictly inside the sweep, in the order the arc meets them.
  const double half = std::numbers::pi, quarter = half / 2;
  double from = startAngle;
  DxfVec at = a;
  const int step = sweep > 0 ? 1 : -1;
  double m = sweep > 0 ? std::floor((startAngle - quarter) / half) + 1 : std::ceil((startAngle - quarter) / half) - 1;
  for (int cut = 0; cut < 3; ++cut, m += step) {  // a sweep of less than a turn meets two at most
    const double turn = quarter + m * half;
    if (sweep > 0 ? turn >= startAngle + sweep : turn <= startAngle + sweep) break;
    const bool top = std::fmod(std::fabs(m), 2.0) == 0;
    const DxfVec extreme{centre.x, top ? centre.y + radius : centre.y - radius, 0};
    AddHatchSweepPiece(out, at, extreme, centre, radius, std::cos((from + turn) / 2) >= 0 ? 1 : -1);
    from = turn;
    at = extreme;
  }
  AddHatchSweepPiece(out, at, b, centre, radius, std::cos((from + startAngle + sweep) / 2) >= 0 ? 1 : -1);
}

// The box of the loops, arcs included, as x0, y0, x1, y1.
std::array<double, 4> HatchLoopsBox(const std::vector<const DxfChain*>& loops) {
  std::array<double, 4> box{INFINITY, INFINITY, -INFINITY, -INFINITY};
  auto take = [&box](double x, double y, double reach) {
    box[0] = std::min(box[0], x - reach), box[1] = std::min(box[1], y - reach);
    box[2] = std::max(box[2], x + reach), box[3] = std::max(box[3], y + reach);
  };
  for (const DxfChain* chain : loops) {
    for (const DxfChainPiece& p : *chain) {
      take(p.start.x, p.start.y, 0);
      take(p.end.x, p.end.y, 0);
      const double b = std::fabs(p.bulge);
      if (b == 0) continue;
      const double chord = std::hypot(p.end.x - p.start.x, p.end.y - p.start.y);
      if (b <= 1) {
        // Within its sagitta of the chord.
        take(p.start.x, p.start.y, b * chord / 2);
        take(p.end.x, p.end.y, b * chord / 2);
      } else {
        take((p.start.x + p.end.x) / 2, (p.start.y + p.end.y) / 2, chord * (1 / b + b) / 2);
      }
    }
  }
  return box;
}

// A family's dashes: consecutive gaps made one, and where each starts within the period.
struct HatchDashes {
  std::vector<double> lengths, starts, ends;
  double period = 0;
  bool solid = false, marks = false;  // marks: a dash or a dot to draw

  explicit HatchDashes(const std::vector<double>& dashes) {
    for (const double d : dashes) period += std::fabs(d);
    solid = !(period >= kShortestHatchPeriod);
    if (solid) return;
    for (const double d : dashes) {
      if (d < 0 && !lengths.empty() && lengths.back() < 0) {
        lengths.back() += d;
        ends.back() -= d;
        continue;
      }
      starts.push_back(ends.empty() ? 0 : ends.back());
      ends.push_back(starts.back() + std::fabs(d));
      lengths.push_back(d);
      marks = marks || d >= 0;
    }
  }
};

// Makes the lines of a hatch family by family, at most `most` of them.
class HatchLineMaker {
 public:
  HatchLineMaker(std::vector<std::pair<DxfVec, DxfVec>>& lines, std::size_t most, double near, double mostWork)
      : lines_(lines), most_(most), near_(near), mostWork_(mostWork) {}

  double work() const { return work_; }

  // False when the family would make the hatch too large.
  bool family(const DxfHatchPatternLine& p, const std::vector<const DxfChain*>& loops) {
    frame_ = {p.base, HatchUnitOfDegrees(p.angle)};
    // Setting the boundary up in the family's frame is work too: many families of a large
    // boundary must not run on unbounded.
    for (const DxfChain* chain : loops) work_ += double(chain->size());
    if (work_ > mostWork_) return false;
    std::vector<HatchSweepPiece> pieces;
    for (const DxfChain* chain : loops)
      for (const DxfChainPiece& piece : *chain) AddHatchChainPiece(pieces, frame_.of(piece.start), frame_.of(piece.end), piece.bulge);
    const HatchDashes dashes(p.dashes);
    if (pieces.empty() || !(dashes.solid || dashes.marks)) return true;
    // The family's lines lie `spacing` apart; along each, its dashes start `shift` further on
    // than on the one before.
    double spacing = frame_.along.x * p.offset.y - frame_.along.y * p.offset.x;
    double shift = frame_.along.x * p.offset.x + frame_.along.y * p.offset.y;
    if (spacing < 0) spacing = -spacing, shift = -shift;
    if (!(spacing > 0)) return false;  // every line on one: more lines than any count
    std::sort(pieces.begin(), pieces.end(), [](const HatchSweepPiece& x, const HatchSweepPiece& y) { return x.vlo < y.vlo; });
    double top = pieces.front().vhi;
    for (const HatchSweepPiece& piece : pieces) top = std::max(top, piece.vhi);

    std::vector<std::size_t> active;
    std::vector<double> crossings;
    std::size_t next = 0;
    double k = std::ceil(pieces.front().vlo / spacing);
    if (!std::isfinite(k)) return false;
    for (;;) {
      const double v = k * spacing;
      if (!(v < top)) return true;
      while (next < pieces.size() && pieces[next].vlo <= v) active.push_back(next++);
      std::erase_if(active, [&](std::size_t i) { return pieces[i].vhi <= v; });
      double following = k + 1;
      if (active.empty()) {
        if (next == pieces.size()) return true;
        following = std::max(following, std::ceil(pieces[next].vlo / spacing));
      } else {
        work_ += double(active.size());
        if (work_ > mostWork_) return false;
        crossings.clear();
        for (const std::size_t i : active) crossings.push_back(pieces[i].uAt(v));
        std::sort(crossings.begin(), crossings.end());
        if (!spans(crossings, v, k * shift, dashes)) return false;
      }
      // Lines so far from the base point that the numbers no longer tell them apart.
      if (!(following * spacing > v)) return false;
      k = following;
    }
  }

 private:
  // The line at v: inside between each odd crossing and the next even one; spans that touch
  // are joined and spans of no length dropped.
  bool spans(const std::vector<double>& u, double v, double origin, const HatchDashes& dashes) {
    const std::size_t pairs = u.size() / 2;
    for (std::size_t j = 0; j < pairs;) {
      const double from = u[2 * j];
      double to = u[2 * j + 1];
      for (++j; j < pairs && u[2 * j] - to <= near_; ++j) to = u[2 * j + 1];
      if (to - from > near_ && !dash(from, to, v, origin, dashes)) return false;
    }
    return true;
  }

  bool emit(double u0, double u1, double v) {
    if (lines_.size() >= most_) return false;
    lines_.emplace_back(frame_.point(u0, v), frame_.point(u1, v));
    return true;
  }

  // The dashes of the span from u `from` to `to` of the line at v, whose pattern starts at u
  // `origin`.
  bool dash(double from, double to, double v, double origin, const HatchDashes& dashes) {
    if (dashes.solid) return emit(from, to, v);
    const double period = dashes.period;
    const double first = std::floor((from - origin) / period);
    const double periods = std::floor((to - origin) / period) - first + 1;
    // Every whole period inside makes a line at least: more than that many would be too many.
    if (!(periods <= double(most_) + 3)) return false;
    const double into = from - origin - first * period;
    std::size_t j = std::lower_bound(dashes.ends.begin(), dashes.ends.end(), into) - dashes.ends.begin();
    for (double n = 0; n < periods; ++n, j = 0) {
      const double start = origin + (first + n) * period;
      for (; j < dashes.lengths.size(); ++j) {
        const double x = start + dashes.starts[j], length = dashes.lengths[j];
        if (x >= to) return true;
        if (length > 0) {
          const double lo = std::max(x, from), hi = std::min(x + length, to);
          if (hi > lo && !emit(lo, hi, v)) return false;
        } else if (length == 0 && x >= from && !emit(x, x, v)) {
          return false;
        }
      }
    }
    return true;
  }

  std::vector<std::pair<DxfVec, DxfVec>>& lines_;
  std::size_t most_;
  double near_;
  double mostWork_;
  HatchFrame frame_;
  double work_ = 0;
};

}  // namespace

DxfHatchGeometry HatchGeometry(const DxfHatch& h, std::size_t maxLines, double mostWork) {
  DxfHatchGeometry g;
  for (const DxfHatchLoop& loop : h.loops) g.boundary.push_back(loop.chain);
  if (h.solid || h.pattern.empty()) return g;
  std::vector<const DxfChain*> loops;
  for (const DxfHatchLoop& loop : h.loops)
    if (!loop.textBox) loops.push_back(&loop.chain);
  if (loops.empty()) return g;
  const std::array<double, 4> box = HatchLoopsBox(loops);
  const double reach = std::max({std::fabs(box[0]), std::fabs(box[1]), std::fabs(box[2]), std::fabs(box[3])});
  if (!(reach <= kHatchReach)) {
    g.patternTooLarge = true;
    return g;
  }
  // Crossings this close together are one point, as ezdxf takes points within 1e-9 of their size.
  const double near = 1e-9 * std::max(box[2] - box[0], box[3] - box[1]);
  HatchLineMaker maker(g.lines, maxLines, near, mostWork);
  for (const DxfHatchPatternLine& p : h.pattern) {
    if (!maker.family(p, loops)) {
      g.lines.clear();
      g.lines.shrink_to_fit();
      g.patternTooLarge = true;
      break;
    }
  }
  g.work = maker.work();
  return g;
}

}  // namespace tav
