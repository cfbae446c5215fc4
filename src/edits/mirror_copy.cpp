#include "edits/mirror_copy.h"

#include <cmath>

#include "edits/edit_frame.h"
#include "engine/commit.h"
#include "engine/prompts.h"
#include "engine/text_anchor.h"
#include "platform/canvas.h"
#include "program/program.h"

namespace tav {

namespace {

// Text lengths are measured at this part of their width.
constexpr float kMirrorTextLength = 0.85f;

// The mirror line and its direction (radians).
struct MirrorLine {
  PointF b, c;
  double direction;

  PointF image(PointF pt) const { return MirrorPoint(pt, b, c).value_or(pt); }
  // The image of a direction: the reflection 2 phi - a, into the turn.
  double reflected(double a) const { return std::fmod(std::fmod(2 * direction - a, kTwoPi) + kTwoPi, kTwoPi); }
  // The direction from one image point to another; two equal points have none, and then the
  // direction `a` of the original pair is reflected instead.
  double angleBetween(PointF centre, PointF pt, double a) const {
    return ComputeAngleAboutCentre(centre.x, centre.y, pt.x, pt.y).value_or(reflected(a));
  }
};

// The copy's baseline starts at the image of the source's far end and runs towards the image of
// its start: S is the start (pair `at`), h the height, a the angle in degrees. Sets the start
// and returns the copy's text angle in degrees. A text without width reads along the mirrored
// direction turned by a half turn, 2 phi - a + 180 degrees.
double mirrorText(const Program& p, EditResult& r, int at, float h, double a, const MirrorLine& line) {
  const PointF s = r.pt[at];
  const PointF e = TextEndPoint(p, r.source, s, h, a, p.entText[r.source], kMirrorTextLength);
  const PointF me = line.image(e), ms = line.image(s);
  r.pt[at] = me;
  if (const auto towardsStart = ComputeAngleAboutCentre(me.x, me.y, ms.x, ms.y))
    return *towardsStart * kDegreesPerRadian;
  const double degrees = 2 * line.direction * kDegreesPerRadian - a + 180;
  return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

EditResult mirrored(const Program& p, int i, const MirrorLine& line) {
  EditResult r = RecordOf(p, i);
  const EntityPoints src = r.pt;
  for (int k : PointsOfType(r.type)) r.pt[k] = line.image(src[k]);
  switch (r.type) {
    case EntityType::Arc: {  // the image of the end starts the copy
      const double a1 = r.angle1, a2 = r.angle2;
      r.pt[1] = line.image(src[2]);
      r.pt[2] = line.image(src[1]);
      r.angle1 = line.angleBetween(r.pt[0], r.pt[1], a2);
      r.angle2 = line.angleBetween(r.pt[0], r.pt[2], a1);
      break;
    }
    case EntityType::Text:
      r.pt[0] = src[0];
      r.angle1 = mirrorText(p, r, 0, src[1].x, r.angle1, line);
      // The copy keeps its justification and stands on the anchor its start is placed from; a
      // second image in the same line gives back the source's start, anchor and angle.
      r.pt[3] = TextAnchorOfStart(p, i, r.pt[0], r.angle1, src[1].x);
      r.style = 0;
      break;
    case EntityType::OrthoDimension:
    case EntityType::RadialDimension:
    case EntityType::Leader:
      if (r.type == EntityType::Leader) r.pt[3] = {};  // a leader's fourth pair is not written
      r.pt[4] = src[4];
      r.angle1 = mirrorText(p, r, 4, r.arrowSize, r.angle1, line);
      r.style = 0;
      break;
    case EntityType::AngularDimension: {
      const double a1 = r.angle1, a2 = r.angle2;
      const PointF t1 = ComputePointAtAngle(src[0].x, src[0].y, r.radius, a1);
      const PointF t2 = ComputePointAtAngle(src[0].x, src[0].y, r.radius, a2);
      r.pt[1] = line.image(src[2]);
      r.pt[2] = line.image(src[1]);
      r.pt[3] = line.image(t2);
      r.angle1 = line.angleBetween(r.pt[0], r.pt[3], a2);
      r.angle2 = line.angleBetween(r.pt[0], line.image(t1), a1);
      r.pt[4] = src[4];
      r.angle3 = mirrorText(p, r, 4, r.arrowSize, r.angle3, line);
      break;
    }
    // The rest are mirrored whole by the images of their points.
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

std::optional<MirrorLine> mirrorLineOf(PointF b, PointF c) {
  const auto direction = ComputeAngleAboutCentre(b.x, b.y, c.x, c.y);
  if (!direction) return std::nullopt;
  return MirrorLine{b, c, *direction};
}

void commitMirror(Program& p) {
  p.editActive = 0;
  p.stepNo = 0;
  const auto line = mirrorLineOf({p.ptBaseX, p.ptBaseY}, {p.ptCurX, p.ptCurY});
  const EditPlan plan = line ? PlanEachSelected(p, [&](int i) { return mirrored(p, i, *line); }) : EditPlan(p);
  if (!CommitPlan(p, plan, Originals::Release)) return;
  CloseEdit(p);
}

}  // namespace

void MirrorCopyStep(Program& p) {
  if (p.stepNo == 1) ShowFunctionPrompt(p);
  if (p.stepNo == 2) commitMirror(p);
}

void MirrorCopyPreview(Program& p) {
  if (p.stepNo != 1) return;
  p.canvas().restoreBackdrop();
  SetPreviewPen(p);
  p.canvas().line(p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY);
}

}  // namespace tav
