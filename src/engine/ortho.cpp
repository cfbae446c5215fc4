/*
 * Keeps a function's rubber band in ortho mode. TrackOrthoDirection takes the angle of the current
 * point about the base point and files it into one of four sectors relative to orthoAngle, in
 * orthoDir. TurnOntoOrtho then lays the current point along that sector at its full distance. The
 * button caption is the on/off state: freecurs_Click saves it in orthoCaptionSaved, and
 * RestoreUserOrtho puts it back together with orthoAngleSaved.
 */
#include "engine/ortho.h"

#include <cmath>

#include "engine/geometry.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

std::optional<std::int16_t> OrthoSector(double relAngle) {
  if (relAngle >= 0 && relAngle <= 0.7853982) return 1;
  if (relAngle > 0.7853982 && relAngle <= 2.3561945) return 2;
  if (relAngle > 2.3561945 && relAngle <= 3.9269908) return 3;
  if (relAngle > 3.9269908 && relAngle <= 5.4977872) return 4;
  // Angles past the last bound and short of a full turn fold back into sector 1: 6.0 gives 1.
  if (relAngle > 5.4977872) return 1;
  return std::nullopt;
}

bool OrthoIsOn(const Program& p) { return p.frmMain.freecurs.caption != "Ortho/Off"; }

void TrackOrthoDirection(Program& p, PointF from, PointF to) {
  const auto angle = ComputeAngleAboutCentre(from.x, from.y, to.x, to.y);
  if (!angle) return;
  p.workAngle = *angle;
  // The angle box takes -720 to 360 degrees: the difference may span several turns.
  double rel = std::fmod(p.workAngle - p.orthoAngle, kTwoPi);
  // fmod keeps the sign of its first operand, so a negative difference is lifted by one turn: -1.0
  // becomes about 5.28, sector 4.
  if (rel < 0) rel += kTwoPi;
  if (const auto sector = OrthoSector(rel)) p.orthoDir = *sector;
}

void TrackOrthoDirection(Program& p) {
  TrackOrthoDirection(p, {p.ptBaseX, p.ptBaseY}, {p.ptCurX, p.ptCurY});
}

void TurnOntoOrtho(Program& p) {
  const double distance = std::hypot(double(p.ptCurX) - p.ptBaseX, double(p.ptCurY) - p.ptBaseY);
  const float length = float(distance);
  const auto [x, y] = PointAlongOrthoDirection(p.ptBaseX, p.ptBaseY, length, p.orthoAngle, p.orthoDir);
  if (!std::isfinite(length) || !std::isfinite(x) || !std::isfinite(y)) return;
  p.measValue = length;
  p.ptCurX = x;
  p.ptCurY = y;
}

void RestoreUserOrtho(Program& p) {
  p.orthoAngle = p.orthoAngleSaved;
  p.frmMain.freecurs.caption = p.orthoCaptionSaved;
}

namespace frmMain {

void freecurs_Click(Program& p) {
  auto& caption = p.frmMain.freecurs.caption;
  caption = caption == "Ortho/On" ? "Ortho/Off" : "Ortho/On";
  p.orthoCaptionSaved = caption;
  SetFocus(p, "pic1");
}

}  // namespace frmMain

}  // namespace tav
