#include "mainwindow/value_boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "database/number_text.h"
#include "database/utf8_text.h"
#include "engine/geometry.h"
#include "engine/prompts.h"
#include "engine/value_keys.h"
#include "mainwindow/palette.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// The ortho, associate and hatch angles are typed in degrees and kept in radians.
double* RadianSetting(Program& p, const std::string& name) {
  if (name == "angle") return &p.orthoAngle;
  if (name == "assrot") return &p.assocRotation;
  if (name == "hatrot") return &p.hatchRotation;
  return nullptr;
}

TextBox* Box(Program& p, const std::string& name) {
  const bool valueBox = name == "angle" || name == "textrot" || name == "assrot" || name == "hatrot" || name == "snapper";
  return valueBox ? p.frmMain.find<TextBox>(name) : nullptr;
}

// The typed text as a number; a text that is no number (a lone '-' or '.') counts as 0.
double TypedValue(const std::string& text) {
  double v = 0;
  if (!parseNumber(text, v)) v = 0;
  return v;
}

// Ortho, associate and hatch angle: -720 up to 360 degrees, negative values turned once.
void CommitRadianBox(Program& p, const std::string& name, TextBox& box) {
  double v = TypedValue(box.text);
  const double typed = v;
  if (v < 0) v += 360;
  if (!std::isfinite(v) || v > 360 || v < -360) {
    SetFocus(p, "pic1");
    return;
  }
  *RadianSetting(p, name) = v / kDegreesPerRadian;
  if (name == "angle") p.orthoAngleSaved = p.orthoAngle;
  box.text = formatBox000(typed);
  SetFocus(p, "pic1");
}

// Text rotation: -360 to 360 degrees, kept in degrees as typed.
void CommitTextRotation(Program& p, TextBox& box) {
  const double v = TypedValue(box.text);
  if (!std::isfinite(v) || v > 360 || v < -360) {
    SetFocus(p, "pic1");
    return;
  }
  p.textAngle = v;
  box.text = formatBox000(v);
  SetFocus(p, "pic1");
}

// Snap percentage: 0 to 100; the fraction keeps the percentage as shown, to three decimals.
void CommitSnapPercentage(Program& p, TextBox& box) {
  const auto restore = [&] {
    box.text = formatBox000(double(p.snapFraction) * 100);
    SetFocus(p, "pic1");
  };
  if (box.text.empty()) return restore();
  // Read as a float; a number beyond the float range is out of range without being converted.
  const double typed = TypedValue(box.text);
  if (std::fabs(typed) > std::numeric_limits<float>::max()) return restore();
  const float v = float(typed);
  if (v < 0 || v > 100) return restore();
  box.text = formatBox000(v);
  p.snapFraction = float(TypedValue(box.text)) / 100.0f;
  SetFocus(p, "pic1");
}

}  // namespace

void ValueBoxClick(Program& p, const std::string& name) {
  TextBox* box = Box(p, name);
  if (!box) return;
  SetFocus(p, name);
  box->text.clear();
  box->selStart = 0;
}

void ValueBoxKeyPress(Program& p, const std::string& name, int& keyAscii) {
  TextBox* box = Box(p, name);
  if (!box) return;
  if (IsCommandKey(char32_t(keyAscii), p.keyLatin, 'm') && (name == "angle" || name == "textrot")) {
    keyAscii = 0;
    StartFunctionKeepingLast(p, name == "angle" ? "Ortho Angle Match" : "Text Rotation Match");
    return;
  }
  if (keyAscii == kEnter) {
    keyAscii = 0;
    ValueBoxCommit(p, name);
    return;
  }
  FilterValueKey(p, keyAscii, box, kNumberBoxCharacters);
}

void ValueBoxPaste(Program& p, const std::string& name, std::string& text) {
  const TextBox* box = Box(p, name);
  if (!box) return text.clear();
  // The pasted characters go in one by one, as the key filter lets each through after those
  // before it.
  TextBox typed = *box;
  std::u32string shown = Utf8Decode(typed.text);
  std::size_t caret = std::min<std::size_t>(std::size_t(std::max(typed.selStart, 0)), shown.size());
  std::string passed;
  for (const char32_t c : Utf8Decode(text)) {
    int key = int(c);
    FilterValueKey(p, key, &typed, kNumberBoxCharacters);
    if (key == 0 || key == kBackspace) continue;
    shown.insert(caret++, 1, char32_t(key));
    typed.text = Utf8Encode(shown);
    typed.selStart = int(caret);
    passed += char(key);
  }
  double value = 0;
  text = parseNumber(typed.text, value) ? passed : std::string();
}

void ValueBoxCommit(Program& p, const std::string& name) {
  TextBox* box = Box(p, name);
  if (!box) return;
  if (name == "snapper") return CommitSnapPercentage(p, *box);
  if (box->text.empty()) return SetFocus(p, "pic1");
  if (name == "textrot") return CommitTextRotation(p, *box);
  CommitRadianBox(p, name, *box);
}

void ValueBoxLostFocus(Program& p, const std::string& name) {
  TextBox* box = Box(p, name);
  if (!box) return;
  double shown = 0;
  if (const double* radians = RadianSetting(p, name))
    shown = *radians * kDegreesPerRadian;
  else if (name == "textrot")
    shown = p.textAngle;
  else
    shown = double(p.snapFraction) * 100;
  box->text = formatBox000(shown, p.decimalComma == 1 ? 1 : 0);
  if (name == "textrot") p.frmMain.Label17.caption = "Text \u00B0";
}

namespace frmMain {

void ang1_Click(Program& p) {
  p.frmMain.menu("ang1").checked = true;
  p.frmMain.menu("ang2").checked = false;
  p.angleFormat = 0;
}

void ang2_Click(Program& p) {
  p.frmMain.menu("ang2").checked = true;
  p.frmMain.menu("ang1").checked = false;
  p.angleFormat = 1;
}

}  // namespace frmMain

}  // namespace tav
