#include "libraries/hatch_generation.h"

#include <algorithm>

#include "database/entity_store.h"
#include "libraries/hatch_clipping.h"
#include "program/program.h"

namespace tav {

namespace {

// The rows of the current hatch into hfElementRows; their number.
int listElementRows(Program& p) {
  int n = 0;
  for (int r = 0; r < p.rowsInUse(); ++r)
    if (p.rowOf(r, p.htCurrent)) p.hfElementRows[n++] = std::int16_t(r);
  return n;
}

// Places element row r at the origin (ox, oy) and cuts it into pieces.
bool placeElement(Program& p, int r, float ox, float oy) {
  const float s = p.hatchScale;
  const auto placed = [s, ox, oy](float x, float y) { return PointF{s * x + ox, s * y + oy}; };
  const PointF first = placed(p.htX1[r], p.htY1[r]);
  switch (p.htType[r]) {
    case EntityType::Line: return CutHatchLine(p, first, placed(p.htX2[r], p.htY2[r]), r);
    case EntityType::Circle: return CutHatchCircle(p, first, s * p.htRadius[r], r);
    case EntityType::Arc: return CutHatchArc(p, first, s * p.htRadius[r], p.htAngle1[r], p.htAngle2[r], r);
    case EntityType::Point: {
      const int i = p.pushPiece(EntityType::Point, std::int16_t(r));
      if (i < 0) return false;
      p.hfX1[i] = p.hfTestX[i] = first.x;
      p.hfY1[i] = p.hfTestY[i] = first.y;
      return true;
    }
    // A pattern is made of lines, circles, arcs and points; a row of any other type places nothing.
    case EntityType::Ellipse: case EntityType::Text: case EntityType::OrthoDimension:
    case EntityType::RadialDimension: case EntityType::Leader: case EntityType::AngularDimension:
    case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
    case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
    case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
    case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
    case EntityType::PolylineSegment: case EntityType::Insert:
      break;
  }
  return true;
}

// An angle of an arc piece turned with the pattern, one turn less when it passes a whole turn.
double turnedAngle(const Program& p, double a) {
  return p.hatchRotation == 0.0 ? a : ReduceTurnedAngle(a + p.hatchRotation, kTwoPi);
}

// Writes slot entCount from the piece j.
void storeHatchPiece(Program& p, int j) {
  const int e = p.entCount;
  if (!validEntitySlot(e) || j < 0 || j >= kHatchWorkSlots) return;
  const auto setPoint = [&p, e](ZeroedColumn<float> EntityTable::*xs, ZeroedColumn<float> EntityTable::*ys, PointF v) {
    const PointF t = RotateHatchPoint(p, v);
    (p.*xs)[e] = t.x, (p.*ys)[e] = t.y;
  };
  const PointF first{p.hfX1[j], p.hfY1[j]};
  const EntityType type = p.hfType[j];
  setPoint(&EntityTable::entX1, &EntityTable::entY1, first);
  if (type == EntityType::Line) setPoint(&EntityTable::entX2, &EntityTable::entY2, {p.hfX2[j], p.hfY2[j]});
  if (type == EntityType::Circle || type == EntityType::Arc) p.entRadius[e] = p.hfRadius[j];
  if (type == EntityType::Arc) {
    setPoint(&EntityTable::entX4, &EntityTable::entY4, {p.hfTestX[j], p.hfTestY[j]});
    setPoint(&EntityTable::entX2, &EntityTable::entY2, ComputePointAtAngle(first.x, first.y, p.hfRadius[j], p.hfAngle1[j]));
    setPoint(&EntityTable::entX3, &EntityTable::entY3, ComputePointAtAngle(first.x, first.y, p.hfRadius[j], p.hfAngle2[j]));
    p.entAngle1[e] = turnedAngle(p, p.hfAngle1[j]);
    p.entAngle2[e] = turnedAngle(p, p.hfAngle2[j]);
  }
  const int row = p.hfElement[j];
  p.entStyle[e] = type == EntityType::Point || !validLibraryRow(row) ? 0 : p.htStyle[row];
  p.entType[e] = type;
  p.entLayer[e] = p.workLayer;
  p.entStatus[e] = Status::On;
  p.entColour[e] = p.curColour;
}

}  // namespace

bool InsideBoundary(const BoundaryPolygon& b, float tx, float ty) {
  int above = 0;
  const int last = b.closingIndex();
  for (int k = 0; k <= last; ++k) {
    const float x1 = b.bndX1[k], y1 = b.bndY1[k], x2 = b.bndX2[k], y2 = b.bndY2[k];
    if (x1 == x2) continue;
    if (!(std::min(x1, x2) < tx && tx <= std::max(x1, x2))) continue;
    float y = y1;
    if (y1 != y2) y = x1 < x2 ? y1 + (y2 - y1) * (tx - x1) / (x2 - x1) : y1 + (y2 - y1) * (x1 - tx) / (x1 - x2);
    if (y < ty) ++above;
  }
  return above % 2 == 1;
}

PointF RotateHatchPoint(const Program& p, PointF v) {
  if (p.hatchRotation == 0.0) return v;
  return RotatePointAboutBase(v, {p.bndX1[0], p.bndY1[0]}, p.hatchRotation);
}

int GenerateHatch(Program& p) {
  const int rows = listElementRows(p);
  // A cell made from corners clicked the other way round holds its elements left of or above
  // its base point: they are placed one cell further on, so the pattern fills its cells as the
  // same cell made the right way round does.
  const int last = p.lastRowOf(p.htCurrent);
  const float shiftX = last >= 0 && p.htCellW[last] < 0 ? p.hfCellW : 0;
  const float shiftY = last >= 0 && p.htCellH[last] < 0 ? p.hfCellH : 0;
  p.hfPieceCount = 0;
  for (int i = 0; i <= p.hfOriginCount && i < kHatchWorkSlots; ++i)
    for (int n = 0; n < rows; ++n)
      if (!placeElement(p, p.hfElementRows[n], p.hfOriginX[i] + shiftX, p.hfOriginY[i] + shiftY)) return -1;

  --p.hfPieceCount;
  int survivors = 0;
  for (int j = 0; j <= p.hfPieceCount; ++j) {
    if (!InsideBoundary(p, p.hfTestX[j], p.hfTestY[j])) p.hfStatus[j] = Status::Out;
    if (p.hfStatus[j] != Status::Out) ++survivors;
  }
  // The whole fill, or nothing of it.
  if (survivors > p.freeSlots()) return -1;

  for (int j = 0; j <= p.hfPieceCount; ++j) {
    if (p.hfStatus[j] == Status::Out) continue;
    AppendEntity(p, [j](Program& q) { storeHatchPiece(q, j); }, GroupClose::KeepOpen);
  }
  return survivors;
}

}  // namespace tav
