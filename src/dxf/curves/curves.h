#pragma once
// curves/: the geometry of DXF curves, which knows nothing of files: ellipses and B-splines as
// chains of tangent arcs (here), B-spline evaluation and fit points, the fitting of the arcs,
// and a hatch's boundary edges and clipped pattern lines.
#include <optional>
#include <span>
#include <vector>

#include "dxf/format/vec.h"

namespace tav {

// The curves of a DXF file that have no entity of their own in the program (elliptical arcs and
// splines) as chains of arcs: what the reader stores, the writer writes for an ellipse and the
// hatch reader takes for a curved boundary edge. Everything here is pure geometry in double
// precision.

// An ellipse or elliptical arc by its centre and two conjugate semi-diameters:
// P(t) = centre + u cos t + v sin t for t from start to end (end > start; a whole ellipse runs
// over 2 pi). Only x and y are used. It turns counter-clockwise when u x v > 0.
struct DxfEllipseArc {
  DxfVec centre, u, v;
  double start = 0, end = 0;
};

// The tangent arc chain within `tolerance` of the ellipse arc, split only where needed. A span
// of more than a turn is taken as one turn. An ellipse whose axes have no length, or a span
// that is no number above 0, gives no pieces; one whose smaller axis has no length gives the
// straight pieces it runs back and forth along.
DxfChain ArcChainOfEllipse(const DxfEllipseArc& e, double tolerance);

// The principal axes of a whole ellipse given by conjugate semi-diameters: the vector from the
// centre to the end of its larger axis, and the ratio of the smaller to the larger (0..1).
struct DxfEllipseAxes {
  DxfVec major;
  double ratio = 1;
};
DxfEllipseAxes PrincipalAxes(DxfVec u, DxfVec v);

// A B-spline in control-point form, any degree >= 1, rational when `weights` is not empty
// (one per control point): knots.size() == control.size() + degree + 1, the curve running over
// [knots[degree], knots[control.size()]]. Closed and periodic splines are brought to this form.
struct DxfSpline {
  int degree = 3;
  std::vector<double> knots;
  std::vector<DxfVec> control;
  std::vector<double> weights;
};

// Whether the spline defines a curve: a degree from 1 to kMaxSplineDegree, at least degree + 1
// control points, knots that fit them and never fall, a parameter range that is not empty,
// weights (if any) one per control point and above 0, and every number finite.
inline constexpr int kMaxSplineDegree = 25;
bool IsValidSpline(const DxfSpline& s);

// The point of the spline at parameter t, clamped into its range.
DxfVec SplinePoint(const DxfSpline& s, double t);

// The cubic through `points` (3D), as ezdxf's fit_points_to_cad_cv makes it.
std::optional<DxfSpline> SplineThroughPoints(const std::vector<DxfVec>& points,
                                             std::optional<DxfVec> startTangent,
                                             std::optional<DxfVec> endTangent);

// The arc chain in plan (control points' x, y) within `tolerance` of the spline: arcs tangent
// where the curve is smooth, corners kept as corners, straight spans as lines. No pieces for a
// spline that defines no curve or whose curve is a single point.
DxfChain ArcChainOfSpline(const DxfSpline& s, double tolerance);

// The tolerance rule: 1/1000 of the larger side of the plan box of `points` (a curve's control
// points).
double ChainTolerance(std::span<const DxfVec> points);
// The same rule for an ellipse: 1/1000 of its semi-major axis `a`.
double EllipseChainTolerance(double a);

}  // namespace tav
