#include <array>
#include <cmath>

#include "dxf/curves/bspline.h"

namespace tav {

namespace {

// The direction of the curve at the first fit point (`atStart`) or the last, by the five-point
// rule ezdxf estimates end tangents with: the chords are extended past the ends by repeating
// their second differences, and the two chords beside the point are blended by how much the
// chords beyond them turn. Where neither side turns (points on a line) they are blended half and
// half, and where the blend cancels the first or last chord is the direction.
DxfVec FivePointEndTangent(const std::vector<DxfVec>& p, bool atStart) {
  const std::size_t n = p.size();
  if (n < 3) return p[n - 1] - p[0];
  // q[1 .. n-1] are the chords, q[0] and q[n], q[n+1] the extensions, q[n+2] the one before q[0].
  std::vector<DxfVec> q(n + 3);
  for (std::size_t k = 1; k < n; ++k) q[k] = p[k] - p[k - 1];
  q[0] = 2 * q[1] - q[2];
  q[n] = 2 * q[n - 1] - q[n - 2];
  q[n + 1] = 2 * q[n] - q[n - 1];
  q[n + 2] = 2 * q[0] - q[1];
  auto turn = [](DxfVec a, DxfVec b) { return Length(Cross(a, b)); };
  DxfVec before, after, fallback;
  double v1, v2;
  if (atStart) {
    before = q[0], after = q[1], fallback = q[1];
    v1 = turn(q[n + 2], q[0]), v2 = turn(q[1], q[2]);
  } else {
    before = q[n - 1], after = q[n], fallback = q[n - 1];
    v1 = turn(q[n - 2], q[n - 1]), v2 = turn(q[n], q[n + 1]);
  }
  const double alpha = v1 + v2 > 0 ? v1 / (v1 + v2) : 0.5;
  const DxfVec t = (1 - alpha) * before + alpha * after;
  return Length(t) > 0 ? t : fallback;
}

DxfVec WithLength(DxfVec v, double length) { return (length / Length(v)) * v; }

}  // namespace

// Global interpolation with both end derivatives given (four conditions more than the points
// need, so the cubic has two control points more than fit points): chord-length parameters t,
// the interior parameters as the inner knots, each derivative's length the total chord length.
std::optional<DxfSpline> SplineThroughPoints(const std::vector<DxfVec>& points,
                                             std::optional<DxfVec> startTangent,
                                             std::optional<DxfVec> endTangent) {
  for (const DxfVec& v : points)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return std::nullopt;
  if (points.empty()) return std::nullopt;
  // A point on (or next to) the one before it adds nothing but a singular system.
  double extent = 0;
  for (const DxfVec& v : points) extent = std::max(extent, Length(v - points[0]));
  std::vector<DxfVec> pts{points[0]};
  for (const DxfVec& v : points)
    if (Length(v - pts.back()) > 1e-12 * extent) pts.push_back(v);
  const std::size_t n = pts.size() - 1;  // the last index
  if (n < 1) return std::nullopt;

  std::vector<double> t(n + 1, 0.0);
  double total = 0;
  for (std::size_t k = 1; k <= n; ++k) total += Length(pts[k] - pts[k - 1]);
  if (!(total > 0) || !std::isfinite(total)) return std::nullopt;
  double run = 0;
  for (std::size_t k = 1; k <= n; ++k) {
    run += Length(pts[k] - pts[k - 1]);
    t[k] = run / total;
  }
  t[n] = 1;

  auto given = [](const std::optional<DxfVec>& v) {
    return v && std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z) && Length(*v) > 0;
  };
  const DxfVec d0 = WithLength(given(startTangent) ? *startTangent : FivePointEndTangent(pts, true), total);
  const DxfVec dn = WithLength(given(endTangent) ? *endTangent : FivePointEndTangent(pts, false), total);

  DxfSpline s;
  s.degree = 3;
  s.knots.assign(4, 0.0);
  for (std::size_t k = 1; k < n; ++k) s.knots.push_back(t[k]);
  s.knots.insert(s.knots.end(), 4, 1.0);
  const std::vector<double>& u = s.knots;
  s.control.resize(n + 3);
  // The ends and the control points next to them follow from the end conditions alone.
  s.control[0] = pts[0];
  s.control[1] = pts[0] + (u[4] / 3) * d0;
  s.control[n + 2] = pts[n];
  s.control[n + 1] = pts[n] - ((1 - u[n + 2]) / 3) * dn;

  // The interior fit points give a banded system in control points 2 .. n: the row of t[k]
  // touches control points k .. k + 3. A collocation matrix needs no pivoting.
  struct Row {
    std::array<double, 4> a;  // the coefficients of control points k .. k + 3
    DxfVec rhs;
  };
  std::vector<Row> rows(n + 1);
  for (std::size_t k = 1; k < n; ++k) {
    Row& row = rows[k];
    DxfBasisFunctions(u, 3, int(k + 3), t[k], row.a.data());
    row.rhs = pts[k];
    for (int j = 0; j < 4; ++j) {
      const std::size_t c = k + j;
      if (c < 2 || c > n) {
        row.rhs = row.rhs - row.a[j] * s.control[c];
        row.a[j] = 0;
      }
    }
  }
  // Forward elimination: row k's first unknown (control point k + 1) is its pivot; it clears
  // control point k + 1 from row k + 1.
  for (std::size_t k = 1; k + 1 < n; ++k) {
    Row& r = rows[k];
    Row& next = rows[k + 1];
    const double f = next.a[0] / r.a[1];
    next.a[1] -= f * r.a[2];
    next.a[2] -= f * r.a[3];
    next.rhs = next.rhs - f * r.rhs;
    next.a[0] = 0;
  }
  for (std::size_t k = n - 1; k >= 1; --k) {
    const Row& r = rows[k];
    DxfVec x = r.rhs;
    if (k + 2 <= n) x = x - r.a[2] * s.control[k + 2];
    if (k + 3 <= n) x = x - r.a[3] * s.control[k + 3];
    s.control[k + 1] = (1 / r.a[1]) * x;
  }
  if (!IsValidSpline(s)) return std::nullopt;
  return s;
}

}  // namespace tav
