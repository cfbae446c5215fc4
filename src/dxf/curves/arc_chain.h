#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

#include "dxf/format/vec.h"

namespace tav {

// The fitting of tangent arcs to a smooth piece of a plan curve, shared by the ellipse and the
// spline chains. Coordinates are x and y; z is 0 throughout.

// The length of a vector's plan (x, y). Coordinates stay below 1e150, so the squares are numbers.
inline double DxfPlanLength(DxfVec a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// A point of a curve at parameter t with the unit direction the curve runs in there.
struct DxfCurveNode {
  double t = 0;
  DxfVec point, tangent;
};

// Collects the pieces of a chain: each piece starts exactly where the last one ended, a piece
// of no length is dropped, and a piece that goes on along the last one's line, or round the
// last one's circle the same way (up to half a turn in all), is merged into it.
class DxfChainBuilder {
 public:
  // The most pieces of one chain, more than the drawing's whole table holds: the bound on the
  // work one curve can make.
  static constexpr std::size_t kMaxPieces = 100000;

  explicit DxfChainBuilder(DxfVec start) : end_{start.x, start.y, 0} {}
  DxfVec end() const { return end_; }
  bool full() const { return chain_.size() >= kMaxPieces; }
  // A piece from end() to `to`: a line for bulge 0, else the arc of that bulge.
  void add(DxfVec to, double bulge);
  // The chain; none at all when a number in it is not finite.
  DxfChain take();

 private:
  DxfChain chain_;
  DxfVec end_;
};

// Two arcs from a to b, tangent to the curve at both ends and to each other at the joint: the
// biarc whose two tangent legs are equally long.
struct DxfBiarc {
  DxfVec joint;
  double bulge1 = 0, bulge2 = 0;
};
// None when the ends coincide, or when an arc would turn through more than half a turn.
std::optional<DxfBiarc> DxfMakeBiarc(const DxfCurveNode& a, const DxfCurveNode& b);
// The largest distance of the points from the biarc from a to b.
double DxfDistanceFromBiarc(const DxfCurveNode& a, const DxfCurveNode& b, const DxfBiarc& biarc,
                            std::span<const DxfVec> points);
// The largest distance of the points from the segment from a to b.
double DxfDistanceFromSegment(DxfVec a, DxfVec b, std::span<const DxfVec> points);

// Fits biarcs to the curve from node a to node b, a piece of it with no corner inside, and adds
// them to `out`. Each biarc is checked at kFitSamples points of its piece of curve against
// kFitAccept x tolerance. Each biarc is made about as long as the tolerance allows: from a first
// guess (the whole piece, then the last biarc's length) tries are lengthened or shortened by
// the fourth root of how far they missed (a biarc's error grows as the third to fourth power of
// its length) until one fits and one 10 % longer does not (`fewest`; else 25 % longer, or the
// fit already reaches half the tolerance: half the tries for a few more arcs), or kFitTries
// tries are spent, and the longest that fitted is taken. Where no biarc fits but the curve stays within the
// tolerance of its chord (a cusp inside the piece), that chord is taken as a line; so it is
// when a try is 2^-40 of the whole piece wide, or the chain is full, and the chord to the
// piece's end is taken where the parameter no longer moves.
//   Curve: DxfCurveNode node(double t) const (the tangent where the curve is smooth) and
//          DxfVec point(double t) const.
inline constexpr int kFitSamples = 12;
inline constexpr double kFitAccept = 0.9;
inline constexpr int kFitTries = 6;

template <class Curve>
void DxfFitArcs(const Curve& curve, DxfCurveNode a, const DxfCurveNode& b, double tolerance, bool fewest,
                DxfChainBuilder& out) {
  const double limit = kFitAccept * tolerance;
  const double close = fewest ? 1.1 : 1.25, enough = fewest ? 2 : 0.5;
  const double narrowest = (b.t - a.t) * 0x1p-40;
  double width = b.t - a.t;
  std::array<DxfVec, kFitSamples> samples;
  struct Fit {
    double width;
    DxfCurveNode end;
    DxfBiarc biarc;
  };
  for (;;) {
    if (out.full()) return out.add(b.point, 0);
    const double rest = b.t - a.t;
    std::optional<Fit> fit;
    double failed = INFINITY;  // the narrowest width known not to fit
    double w = std::min(width, rest);
    DxfCurveNode e;
    bool complete = false;  // whether all samples are of the last try
    auto fillOdd = [&](double tried) {
      for (int k = 1; k < kFitSamples; k += 2) samples[k] = curve.point(a.t + tried * (k + 1) / (kFitSamples + 1));
    };
    for (int round = 0; round < kFitTries; ++round) {
      const bool toEnd = w >= rest * 0.9999;
      if (toEnd) w = rest;
      e = toEnd ? b : curve.node(a.t + w);
      const std::optional<DxfBiarc> biarc = DxfMakeBiarc(a, e);
      // Every other sample first: most tries that miss, miss there already.
      for (int k = 0; k < kFitSamples; k += 2) samples[k] = curve.point(a.t + w * (k + 1) / (kFitSamples + 1));
      double miss = INFINITY;
      if (biarc) {
        std::array<DxfVec, kFitSamples / 2> half;
        for (int k = 0; k < kFitSamples / 2; ++k) half[k] = samples[2 * k];
        miss = DxfDistanceFromBiarc(a, e, *biarc, half) / limit;
      }
      complete = miss <= 1;
      if (complete) {
        fillOdd(w);
        miss = std::max(miss, DxfDistanceFromBiarc(a, e, *biarc, samples) / limit);
      }
      double next;
      if (miss <= 1) {
        fit = Fit{w, e, *biarc};
        if (toEnd || failed <= w * close || miss >= enough) break;
        next = w * (miss > 0 ? std::min(4.0, 0.95 / std::sqrt(std::sqrt(miss))) : 4.0);
        if (next >= failed) next = (w + failed) / 2;
      } else {
        failed = w;
        if (fit && w <= fit->width * close) break;
        next = w * (std::isfinite(miss) ? std::clamp(0.95 / std::sqrt(std::sqrt(miss)), 0.1, 0.8) : 0.5);
        if (fit && next <= fit->width) next = (fit->width + w) / 2;
      }
      w = next;
    }
    if (fit) {
      out.add(fit->biarc.joint, fit->biarc.bulge1);
      out.add(fit->end.point, fit->biarc.bulge2);
      if (fit->end.t >= b.t) return;
      a = fit->end;
      width = fit->width;
      continue;
    }
    // The last try, the narrowest, failed: a line where the curve allows one, else narrower.
    const double tried = e.t - a.t;
    // A parameter too fine for its numbers to tell apart: nothing is left to fit but the chord.
    if (!(tried > 0)) return out.add(b.point, 0);
    if (!complete) fillOdd(tried);
    const bool lineFits = Length(e.point - a.point) <= tolerance && DxfDistanceFromSegment(a.point, e.point, samples) <= limit;
    if (!lineFits && tried > narrowest) {
      width = tried * 0.5;
      continue;
    }
    out.add(e.point, 0);
    if (e.t >= b.t) return;
    a = e;
    width = 2 * tried;
  }
}

}  // namespace tav
