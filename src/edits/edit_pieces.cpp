/*
 * Builds the line and arc results that the cutting edits append, along with the helpers they
 * share. Each piece starts from its source's layer, colour and style, RefitArc recomputes an arc
 * from three points, and the selection is read in slot order.
 */
#include "edits/edit_pieces.h"

#include <algorithm>

#include "program/program.h"

namespace tav {

namespace {

// Only the type and these three properties are set; every other field keeps its default 0.
EditResult pieceOf(const Program& p, int source, EntityType type) {
  EditResult r;
  r.source = source;
  r.type = type;
  r.layer = p.entLayer[source];
  r.colour = p.entColour[source];
  r.style = p.entStyle[source];
  return r;
}

}  // namespace

EditResult LinePiece(const Program& p, int source, PointF a, PointF b) {
  EditResult r = pieceOf(p, source, EntityType::Line);
  r.pt[0] = a;
  r.pt[1] = b;
  return r;
}

EditResult ArcPiece(const Program& p, int source, PointF c, float r, double a1, double a2, PointF start,
                      PointF end) {
  EditResult arc = pieceOf(p, source, EntityType::Arc);
  arc.pt[0] = c;
  arc.pt[1] = start;
  arc.pt[2] = end;
  // angle3 stays 0; only the middle point is derived from the two angles.
  arc.pt[3] = ComputePointAtAngle(c.x, c.y, r, ArcMidAngle(a1, a2));
  arc.radius = r;
  arc.angle1 = a1;
  arc.angle2 = a2;
  return arc;
}

bool RefitArc(EditResult& r, PointF start, PointF middle, PointF end) {
  const auto fit = FitArc3(start, middle, end);
  // Returns before any write, so a failed fit leaves r as it was.
  if (!fit) return false;
  const PointF c = fit->centre;
  r.pt[0] = c;
  r.radius = fit->radius;
  r.angle1 = fit->start;
  r.angle2 = fit->end;
  r.pt[1] = ComputePointAtAngle(c.x, c.y, r.radius, r.angle1);
  r.pt[2] = ComputePointAtAngle(c.x, c.y, r.radius, r.angle2);
  // The middle point is recomputed too, so pt[3] lies halfway along the new sweep.
  r.pt[3] = ComputePointAtAngle(c.x, c.y, r.radius, ArcMidAngle(r.angle1, r.angle2));
  return true;
}

PointF NearerPoint(PointF first, PointF second, PointF to) {
  return Distance(second, to) < Distance(first, to) ? second : first;
}

std::vector<int> SelectedEntities(const Program& p) {
  std::vector<int> taken;
  const int end = p.liveEnd();
  for (int i = 1; i < end; ++i)
    if (p.entStatus[i] == Status::Sel) taken.push_back(i);
  return taken;
}

}  // namespace tav
