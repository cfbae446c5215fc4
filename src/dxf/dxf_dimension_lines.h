#pragma once

namespace tav {

struct Program;
class DxfOutput;

// The LINE records that draw a dimension or leader, in their order, all "CONTINUOUS" in the
// entity's colour: extension lines, dimension line, terminators (1 closed arrow, 2 open arrow,
// 3 slash; any other style draws none), the radial dimension's shoulder and centre cross and the
// leader's arrow. The caller writes the TEXT record and the angular dimension's ARC.
void WriteOrthoDimensionLines(DxfOutput& out, const Program& p, int i);
void WriteRadialDimensionLines(DxfOutput& out, const Program& p, int i);
void WriteLeaderLines(DxfOutput& out, const Program& p, int i);
void WriteAngularDimensionLines(DxfOutput& out, const Program& p, int i);

}  // namespace tav
