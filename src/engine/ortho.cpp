#include "engine/ortho.h"

#include <cmath>

#include "mainwindow/focus.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr double kHalfPi = 1.5707963;
constexpr double kPi = 3.1415927;
constexpr double kThreeHalfPi = 4.712389;
constexpr double kTwoPi = 6.2831853;

}  // namespace

std::optional<double> CursorAngle(float bx, float by, float cx, float cy) {
  const double right = double(cx) - bx;  // > 0: cursor right of the base
  const double up = double(by) - cy;     // > 0: cursor above the base (y grows downward)
  if (right > 0 && up > 0) return std::atan(up / right);
  if (right == 0 && up > 0) return kHalfPi;
  if (right < 0 && up > 0) return kPi - std::atan(up / -right);
  if (right < 0 && up == 0) return kPi;
  if (right < 0 && up < 0) return std::atan(-up / -right) + kPi;
  if (right == 0 && up < 0) return kThreeHalfPi;
  if (right > 0 && up < 0) return kTwoPi - std::atan(-up / right);
  if (right > 0 && up == 0) return 0.0;
  return std::nullopt;
}

std::optional<std::int16_t> OrthoSector(double relAngle) {
  if (relAngle >= 0 && relAngle <= 0.7853982) return 1;
  if (relAngle > 0.7853982 && relAngle <= 2.3561945) return 2;
  if (relAngle > 2.3561945 && relAngle <= 3.9269908) return 3;
  if (relAngle > 3.9269908 && relAngle <= 5.4977872) return 4;
  if (relAngle > 5.4977872) return 1;
  return std::nullopt;
}

bool OrthoIsOn(const Program& p) { return p.frmMain.freecurs.caption != "Ortho/Off"; }

void TrackOrthoDirection(Program& p) {
  const auto angle = CursorAngle(p.ptBaseX, p.ptBaseY, p.ptCurX, p.ptCurY);
  if (!angle) return;
  p.workAngle = *angle;
  // The angle box takes -720 to 360 degrees: the difference may span several turns.
  double rel = std::fmod(p.workAngle - p.orthoAngle, kTwoPi);
  if (rel < 0) rel += kTwoPi;
  if (const auto sector = OrthoSector(rel)) p.orthoDir = *sector;
}

void TurnOntoOrtho(Program& p) {
  const double distance = std::hypot(double(p.ptCurX) - p.ptBaseX, double(p.ptCurY) - p.ptBaseY);
  const double a = p.orthoAngle;
  double ux = std::cos(a), uy = -std::sin(a);  // direction 1, screen coordinates
  switch (p.orthoDir) {
    case 2: ux = -std::sin(a), uy = -std::cos(a); break;
    case 3: ux = -std::cos(a), uy = std::sin(a); break;
    case 4: ux = std::sin(a), uy = std::cos(a); break;
    default: break;
  }
  const float length = float(distance);
  const float x = float(p.ptBaseX + double(length) * ux);
  const float y = float(p.ptBaseY + double(length) * uy);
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
