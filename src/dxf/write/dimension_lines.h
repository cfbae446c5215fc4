#pragma once

namespace tav {

struct Program;
class DxfOutput;
struct DxfRecordHead;

// The LINE records that draw a dimension or leader, in their order, each with `head` (the
// entity's layer and colour, "CONTINUOUS"): extension lines, dimension line, terminators (1 closed arrow, 2 open arrow,
// 3 slash; any other style draws none), the radial dimension's shoulder and centre cross and the
// leader's arrow. The caller writes the TEXT record and the angular dimension's ARC.
void WriteOrthoDimensionLines(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i);
void WriteRadialDimensionLines(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i);
void WriteLeaderLines(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i);
void WriteAngularDimensionLines(DxfOutput& out, const DxfRecordHead& head, const Program& p, int i);

}  // namespace tav
