// MTEXT: one text a line, as LayOutMText lays its lines out in its own axes.
#include <cmath>
#include <optional>

#include "dxf/kinds/kinds.h"
#include "dxf/kinds/mtext.h"
#include "dxf/read/interpreter.h"

namespace tav {

namespace {

// The MTEXT's own axes: its x axis (group 11, in the world's coordinates, made square to the
// extrusion; else its plane's x axis turned by group 50), its extrusion, and the y axis between.
std::optional<DxfAxes> mtextAxes(const DxfMText& m) {
  const std::optional<DxfAxes> plane = AxesOfExtrusion(m.extrusion);
  if (!plane) return std::nullopt;
  DxfVec x;
  if (m.xAxis) {
    const DxfVec along = *m.xAxis - Dot(*m.xAxis, plane->z) * plane->z;
    if (Length(along) > 0) x = (1 / Length(along)) * along;
  }
  if (!(Length(x) > 0)) {
    const DxfCosSin turn = CosSinOfDegrees(m.rotation);
    x = turn.cos * plane->x + turn.sin * plane->y;
  }
  return DxfAxes{x, Cross(plane->z, x), plane->z};
}

}  // namespace

// Each line is a text of the MTEXT's height at its place, left-, centre- or right-justified on
// it as the attachment point hangs the lines, along the MTEXT's x axis.
bool EmitDxfMText(DxfReading& r, const DxfMText& m) {
  const std::optional<DxfAxes> axes = mtextAxes(m);
  if (!axes) return false;
  const DxfPlaneMap plane = PlaneMapOf(r.at.toWorld.after(DxfMatrix::Translation(m.insert)), *axes, 0);
  for (DxfMTextLine& line : LayOutMText(m, r.interpreter.utf8(), r.interpreter.measure())) {
    DxfTextIn t;
    t.x = t.alignX = line.along;
    t.y = t.alignY = line.up;
    t.hasAlignment = true;
    t.height = m.height;
    t.justification = float(line.justification);
    t.text = std::move(line.text);
    r.out.text(plane, t);
  }
  return true;
}

bool ReadDxfMTextLines(DxfReading& r) {
  const std::optional<DxfMText> m = ReadDxfMText(r.groups);
  return m && EmitDxfMText(r, *m);
}

}  // namespace tav
