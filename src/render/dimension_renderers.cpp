/*
 * Draws stored dimensions and leaders. Each function checks the entity slot and reads that
 * entity's terminator fields from the program's per-entity arrays. It then has the segment
 * builders compute the line work and sends every resulting segment through DrawLineClipped with
 * the caller's draw instance.
 */
#include "render/dimension_renderers.h"

#include "program/program.h"

namespace tav {

void DrawSegments(Program& p, DrawInstance inst, const Segments& segments) {
  // Segments go out in the order they were built; DrawLineClipped may split a long one into pieces
  // and drop those away from the view.
  for (const Segment& s : segments) DrawLineClipped(p, inst, s.a.x, s.a.y, s.b.x, s.b.y);
}

void DrawOrthoDimension(Program& p, DrawInstance inst, int entity, DrawPt m1, DrawPt m2, DrawPt e2, DrawPt e1,
                        float length) {
  // An entity that fails the slot check draws nothing, and no per-entity array is read for it.
  if (!validEntitySlot(entity)) return;
  // Size comes from entArrowSize and style from entTermStyle; the measured length decides whether
  // the heads sit inside or outside.
  DrawSegments(p, inst,
               OrthoDimensionSegments(m1, m2, e2, e1, p.entArrowSize[entity], p.entTermStyle[entity], length));
}

void DrawRadialDimension(Program& p, DrawInstance inst, int entity, DrawPt centre, DrawPt shoulder,
                         DrawPt shoulderEnd, float radius) {
  if (!validEntitySlot(entity)) return;
  DrawSegments(p, inst,
               RadialDimensionSegments(centre, shoulder, shoulderEnd, radius, p.entArrowSize[entity],
                                       p.entTermStyle[entity]));
}

void DrawLeader(Program& p, DrawInstance inst, int entity, DrawPt tip, DrawPt shoulder, DrawPt shoulderEnd) {
  // Only the associate instance asks for the associate order; the leader's segments are the same
  // either way.
  if (!validEntitySlot(entity)) return;
  // A leader keeps its terminator size in its second angle field.
  DrawSegments(p, inst,
               LeaderSegments(tip, shoulder, shoulderEnd, p.entAngle2[entity], p.entTermStyle[entity],
                              inst == DrawInstance::Associate));
}

void DrawAngularDimension(Program& p, DrawInstance inst, int entity, DrawPt vertex, DrawPt leg1, DrawPt leg2) {
  if (!validEntitySlot(entity)) return;
  // An angular dimension keeps its terminator style in entStyle and its size in entTermStyle.
  DrawSegments(p, inst,
               AngularDimensionSegments(vertex, leg1, leg2, p.entTermStyle[entity], p.entRadius[entity],
                                        p.entStyle[entity]));
}

}  // namespace tav
