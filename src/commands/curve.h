#pragma once

namespace tav {

struct Program;

// "Curve": a chain of arcs through the clicked points. The first arc passes through the first
// three points; every later point adds an arc from the last point, tangent to the arc before,
// so the chain has no corners. Each arc is stored at once in a journal group of its own.
// Points that give no arc (the third on the line through the first two, a later one on the
// joint or on its tangent) are ignored.
void CurveStep(Program& p);
// Its rubber band: the line to the cursor, and the trial arc once it has one.
void CurvePreview(Program& p);

}  // namespace tav
