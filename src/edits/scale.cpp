#include "edits/scale.h"

#include <string>

#include "database/entity_store.h"
#include "edits/edit_frame.h"
#include "edits/edit_pieces.h"
#include "engine/text_anchor.h"
#include "program/program.h"

namespace tav {

namespace {

// Text lengths are measured at this part of their width; an empty text as twelve question marks.
constexpr float kScaleTextLength = 0.8f;
const std::string kEmptyTextMeasure = "????????????";

struct Scaling {
  PointF base;
  float sx, sy;
  bool mirrored;  // one factor negative: the copy is a mirror image

  PointF operator()(PointF pt) const { return ScalePoint(pt, base, sx, sy); }
};

// A text's baseline scaled: the copy's text position, its angle in degrees and the factor f its
// sizes are stretched by. None when the baseline or its scaled image has no length.
struct ScaledText {
  PointF at;
  double angle;
  float stretch;
};
std::optional<ScaledText> scaledText(const Program& p, int i, PointF s, float h, double a, const Scaling& scale) {
  const std::string& text = p.entText[i].empty() ? kEmptyTextMeasure : p.entText[i];
  const PointF e = TextEndPoint(p, i, s, h, a, text, kScaleTextLength);
  const PointF ss = scale(s), se = scale(e);
  const float before = Distance(e, s), after = Distance(se, ss);
  if (!(before > 0) || !(after > 0)) return std::nullopt;
  // Mirrored, the copy starts at the scaled far end and reads back towards the scaled start.
  const PointF from = scale.mirrored ? se : ss, to = scale.mirrored ? ss : se;
  const auto angle = ComputeAngleAboutCentre(from.x, from.y, to.x, to.y);
  if (!angle) return std::nullopt;
  return ScaledText{from, *angle * kDegreesPerRadian, after / before};
}

// The second semi-axis ends at Q, a right angle counter-clockwise from the first; the new ratio
// is |S(Q) - S(C)| over the scaled first semi-axis.
void scaleEllipse(EditResult& r, const EntityPoints& src, const Scaling& scale) {
  const PointF e1 = src[0], c = src[1];
  const float k = src[2].x;
  const float a = Distance(e1, c);
  const float cosA = (e1.x - c.x) / a, sinA = (c.y - e1.y) / a;
  const PointF q{c.x - a * k * sinA, c.y - a * k * cosA};
  r.pt[2].x = Distance(scale(q), r.pt[1]) / Distance(r.pt[0], r.pt[1]);
}

// A radial dimension's arrow point (a leader's fourth pair by the same rule) on the ray from the
// new centre towards the new elbow, at the old radius stretched by f.
void placeArrowPoint(EditResult& r, const EntityPoints& src, float stretch) {
  const float d = stretch * Distance(src[3], src[0]);
  const float along = Distance(r.pt[1], r.pt[0]);
  const float ux = (r.pt[1].x - r.pt[0].x) / along, uy = (r.pt[1].y - r.pt[0].y) / along;
  r.pt[3] = {r.pt[0].x + d * ux, r.pt[0].y + d * uy};
}

// The angular dimension's arc ends scaled give its new angles; under a mirror image they and the
// legs exchange. None when a scaled arc end falls onto the scaled angle point.
bool scaleAngular(EditResult& r, const EntityPoints& src, const Scaling& scale) {
  const PointF c = r.pt[0];
  const PointF q1 = scale(ComputePointAtAngle(src[0].x, src[0].y, r.radius, r.angle1));
  const PointF q2 = scale(ComputePointAtAngle(src[0].x, src[0].y, r.radius, r.angle2));
  const auto a1 = ComputeAngleAboutCentre(c.x, c.y, q1.x, q1.y);
  const auto a2 = ComputeAngleAboutCentre(c.x, c.y, q2.x, q2.y);
  if (!a1 || !a2) return false;
  r.angle1 = scale.mirrored ? *a2 : *a1;
  r.angle2 = scale.mirrored ? *a1 : *a2;
  if (scale.mirrored) std::swap(r.pt[1], r.pt[2]);
  r.termStyle = r.arrowSize;
  r.radius = Distance(r.pt[3], c);
  r.pt[3] = ComputePointAtAngle(c.x, c.y, r.radius, r.angle1);
  return true;
}

// Entity i scaled, or none when it has no sound copy.
std::optional<EditResult> scaled(const Program& p, int i, const Scaling& scale) {
  EditResult r = RecordOf(p, i);
  const EntityPoints src = r.pt;
  for (int k : PointsOfType(r.type)) r.pt[k] = scale(src[k]);
  switch (r.type) {
    case EntityType::Circle:
      r.radius = Distance(scale({src[0].x - r.radius, src[0].y}), r.pt[0]);
      break;
    case EntityType::Arc:
      // A mirror image reverses the points' turn, so the fit exchanges start and end by itself.
      if (!RefitArc(r, scale(src[1]), scale(src[3]), scale(src[2]))) return std::nullopt;
      break;
    case EntityType::Ellipse:
      scaleEllipse(r, src, scale);
      break;
    case EntityType::Text: {
      const auto text = scaledText(p, i, src[0], src[1].x, r.angle1, scale);
      if (!text) return std::nullopt;
      r.pt[0] = text->at;
      r.pt[1].x = text->stretch * src[1].x;
      r.angle1 = text->angle;
      // A mirror image starts at the scaled far end: its anchor is placed again from there, so
      // that the placing rule gives back that start. Otherwise the scaled anchor is on the rule.
      if (scale.mirrored) r.pt[3] = TextAnchorOfStart(p, i, r.pt[0], r.angle1, r.pt[1].x);
      break;
    }
    case EntityType::OrthoDimension: case EntityType::RadialDimension: case EntityType::Leader: case EntityType::AngularDimension: {
      double& textAngle = r.type == EntityType::AngularDimension ? r.angle3 : r.angle1;
      const auto text = scaledText(p, i, src[4], r.arrowSize, textAngle, scale);
      if (!text) return std::nullopt;
      r.pt[4] = text->at;
      r.arrowSize *= text->stretch;
      textAngle = text->angle;
      if (r.type == EntityType::AngularDimension) {
        if (!scaleAngular(r, src, scale)) return std::nullopt;
      } else {
        r.angle2 = r.arrowSize;
        if (r.type != EntityType::OrthoDimension) placeArrowPoint(r, src, text->stretch);
      }
      break;
    }
    // A line and a point need only their points scaled; nothing else is drawn.
    case EntityType::Line: case EntityType::Point: case EntityType::Empty: case EntityType::MemberLine:
    case EntityType::MemberCircle: case EntityType::MemberArc: case EntityType::MemberEllipse:
    case EntityType::MemberPoint: case EntityType::MemberText: case EntityType::MemberOrthoDimension:
    case EntityType::MemberRadialDimension: case EntityType::MemberLeader: case EntityType::MemberAngularDimension:
    case EntityType::Header: case EntityType::LayerName: case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return r;
}

void runScale(Program& p) {
  p.editActive = 0;
  p.stepNo = 0;
  const Scaling scale{{p.ptBaseX, p.ptBaseY}, p.xformX, p.xformY, p.xformX * p.xformY < 0};
  const EditPlan plan = PlanEachSelected(p, [&](int i) { return scaled(p, i, scale); });
  const int firstCopy = p.entCount;
  if (!CommitPlan(p, plan, Originals::Remove)) return;
  // A text of a new size is allowed the width it now has, as a new text is.
  for (int copy = firstCopy; copy < p.entCount; ++copy)
    if (p.entType[copy] == EntityType::Text) RenewTextWidth(p, copy);
  CloseEdit(p, FocusAfter::Surface);
}

}  // namespace

void ScaleStep(Program& p) { TypedEditStep(p, runScale); }

void ScaleClick(Program& p) { TypedEditClick(p, ScaleStep); }

}  // namespace tav
