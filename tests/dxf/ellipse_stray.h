#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace tav::test {

// An ellipse in a DXF file's axes (y upward): its centre, the vector from the centre to the end
// of its first axis, and the ratio of the second semi-axis to the first.
struct PlanEllipse {
  double cx, cy, ax, ay, ratio;

  double semiMajor() const { return std::hypot(ax, ay) * std::max(1.0, std::fabs(ratio)); }

  // A point in the ellipse's own axes: along the first axis, and across it, counter-clockwise.
  void own(double x, double y, double& along, double& across) const {
    const double r = std::hypot(ax, ay), ux = ax / r, uy = ay / r;
    along = (x - cx) * ux + (y - cy) * uy;
    across = -(x - cx) * uy + (y - cy) * ux;
  }

  // The ellipse's parameter of the point nearest (x, y) on it, and the distance: the nearest of
  // dense samples, refined by golden-section search.
  double distance(double x, double y, double* parameter = nullptr) const {
    double along, across;
    own(x, y, along, across);
    const double a = std::hypot(ax, ay), b = a * std::fabs(ratio);
    auto gap = [&](double t) { return std::hypot(a * std::cos(t) - along, b * std::sin(t) - across); };
    constexpr int kSamples = 2048;
    double best = 0;
    for (int k = 1; k < kSamples; ++k)
      if (gap(2 * std::numbers::pi * k / kSamples) < gap(best)) best = 2 * std::numbers::pi * k / kSamples;
    double lo = best - 2 * std::numbers::pi / kSamples, hi = best + 2 * std::numbers::pi / kSamples;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k < 80; ++k) {
      const double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
      if (gap(m1) < gap(m2))
        hi = m2;
      else
        lo = m1;
    }
    if (parameter) *parameter = (lo + hi) / 2;
    return gap((lo + hi) / 2);
  }
};

// Points along an arc piece from (x1, y1) to (x2, y2) with a DXF bulge (0 for a line), both
// ends included.
inline std::vector<std::pair<double, double>> PiecePoints(double x1, double y1, double x2, double y2, double bulge,
                                                          int samples = 64) {
  std::vector<std::pair<double, double>> out;
  const double sweep = 4 * std::atan(bulge);
  const double chord = std::hypot(x2 - x1, y2 - y1);
  for (int k = 0; k <= samples; ++k) {
    const double f = double(k) / samples;
    if (bulge == 0 || chord == 0) {
      out.emplace_back(x1 + f * (x2 - x1), y1 + f * (y2 - y1));
      continue;
    }
    // The centre lies off the chord's middle, to the left for a counter-clockwise arc.
    const double r = chord / (2 * std::sin(sweep / 2));
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double d = r * std::cos(sweep / 2);
    const double nx = -(y2 - y1) / chord, ny = (x2 - x1) / chord;
    const double ox = mx + d * nx, oy = my + d * ny;
    const double start = std::atan2(y1 - oy, x1 - ox);
    const double t = start + f * sweep;
    out.emplace_back(ox + std::fabs(r) * std::cos(t), oy + std::fabs(r) * std::sin(t));
  }
  return out;
}

}  // namespace tav::test
