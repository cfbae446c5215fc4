#include "edits/radial_copy_rotate.h"

#include <algorithm>

#include "edits/edit_frame.h"
#include "program/program.h"

namespace tav {

namespace {

// An angle in radians turned by theta, brought into the turn by one wrap.
double turnedRadians(double a, double theta) { return WrapAngleOnce(a + theta); }
// A text angle in degrees turned by theta radians, by way of radians.
double turnedDegrees(double a, double theta) { return WrapAngleOnce(a * kRadiansPerDegree + theta) * kDegreesPerRadian; }

EditResult rotated(const Program& p, int i, PointF centre, double theta) {
  EditResult r = RecordOf(p, i);
  for (int k : PointsOfType(r.type)) r.pt[k] = RotatePointAboutBase(r.pt[k], centre, theta);
  switch (r.type) {
    case EntityType::Arc:
      r.angle1 = turnedRadians(r.angle1, theta);
      r.angle2 = turnedRadians(r.angle2, theta);
      break;
    case EntityType::Text: case EntityType::OrthoDimension: case EntityType::RadialDimension: case EntityType::Leader:
      r.angle1 = turnedDegrees(r.angle1, theta);
      break;
    case EntityType::AngularDimension:
      r.angle1 = turnedRadians(r.angle1, theta);
      r.angle2 = turnedRadians(r.angle2, theta);
      r.angle3 = turnedDegrees(r.angle3, theta);
      break;
    // The rest keep no angle: turning their points turns them.
    case EntityType::Line: case EntityType::Circle: case EntityType::Ellipse: case EntityType::Point:
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return r;
}

// The turn between two successive copies and how many copies each entity gets. Radial Copy
// keeps the increment in rotDegrees and, short of a full circle, N - 1 in pickIndex.
struct Turns {
  double theta;
  int copies;
};
Turns turnsOf(Program& p) {
  const double degrees = std::clamp(p.rotDegrees, -360.0, 360.0);
  if (p.funcName == "Rotate") return {degrees * kRadiansPerDegree, 1};
  const int n = std::clamp(p.pickIndex, 2, 64);
  const bool fullCircle = degrees == 360.0 || degrees == -360.0;
  const int divisor = fullCircle ? n : n - 1;
  if (!fullCircle) p.pickIndex = n - 1;
  const double theta = degrees / divisor * kRadiansPerDegree;
  p.rotDegrees = theta;
  return {theta, n - 1};
}

void runEdit(Program& p) {
  p.editActive = 0;
  p.stepNo = 0;
  const PointF centre{p.ptBaseX, p.ptBaseY};
  const std::vector<int> taken = SelectedDrawnEntities(p);
  EditPlan plan(p);
  const bool rotate = p.funcName == "Rotate";
  const Turns turns = turnsOf(p);
  // One pass per copy: first one copy of every entity, then the second ones, each pass turned
  // one increment further.
  double runAngle = turns.theta;
  for (int k = 0; k < turns.copies && !plan.overflowed(); ++k, runAngle += turns.theta)
    for (int i : taken)
      if (!plan.add(rotated(p, i, centre, runAngle))) break;
  if (!CommitPlan(p, plan, rotate ? Originals::Remove : Originals::Release)) return;
  CloseEdit(p, FocusAfter::Surface);
}

}  // namespace

void RadialCopyRotateStep(Program& p) { TypedEditStep(p, runEdit); }

void RadialCopyRotateClick(Program& p) { TypedEditClick(p, RadialCopyRotateStep); }

}  // namespace tav
