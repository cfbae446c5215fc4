/*
 * Prints the line work of dimensions and leaders on the page. Each function checks the entity
 * slot, turns the entity's stored sizes into page lengths, has the shared segment builders make
 * the figure's segments, and sends each segment to the page as a line. Leaders scale their arrow
 * size by prnScale directly, not through PageLength.
 */
#include "print/printed_dimensions.h"

#include "engine/geometry.h"
#include "print/page_mapping.h"
#include "program/program.h"

namespace tav {

namespace {
// Each segment goes to the page as one line, in the order the builder gave.
void printSegments(Program& p, const Segments& segments) {
  for (const Segment& s : segments) PrintPageLine(p, s.a, s.b);
}
}  // namespace

void PrintOrthoDimension(Program& p, int entity, DrawPt p1, DrawPt p2, DrawPt p3, DrawPt p4) {
  // An invalid slot prints nothing, and no entity field is read for it.
  if (!validEntitySlot(entity)) return;
  // The measured length is the page distance between the two ends of the dimension line.
  printSegments(p, OrthoDimensionSegments(p1, p2, p3, p4, PageLength(p, p.entArrowSize[entity]),
                                          p.entTermStyle[entity], Distance(p3, p4)));
}

void PrintRadialDimension(Program& p, int entity, DrawPt centre, DrawPt elbow, DrawPt shoulderEnd,
                          DrawPt onCircle) {
  if (!validEntitySlot(entity)) return;
  // The radius is the page distance from the centre to the arrow point on the circle.
  printSegments(p, RadialDimensionSegments(centre, elbow, shoulderEnd, Distance(centre, onCircle),
                                           PageLength(p, p.entArrowSize[entity]), p.entTermStyle[entity]));
}

void PrintLeader(Program& p, int entity, DrawPt tip, DrawPt elbow, DrawPt shoulderEnd) {
  if (!validEntitySlot(entity)) return;
  // A leader keeps its arrow size in its second angle field.
  printSegments(p, LeaderSegments(tip, elbow, shoulderEnd, p.prnScale * p.entAngle2[entity], p.entTermStyle[entity]));
}

void PrintAngularDimension(Program& p, int entity, DrawPt vertex, DrawPt leg1, DrawPt leg2) {
  if (!validEntitySlot(entity)) return;
  // An angular dimension keeps its terminator style in entStyle and its arrow size in
  // entTermStyle.
  printSegments(p, AngularDimensionSegments(vertex, leg1, leg2, PageLength(p, p.entTermStyle[entity]),
                                            PageLength(p, p.entRadius[entity]), p.entStyle[entity]));
}

}  // namespace tav
