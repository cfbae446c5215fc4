#include "engine/entry_line.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "database/no_name.h"
#include "engine/blank_line.h"
#include "engine/command_registry.h"
#include "engine/geometry.h"
#include "engine/leave_function.h"
#include "engine/ortho.h"
#include "engine/prompts.h"
#include "engine/surface_events.h"
#include "engine/typed_number.h"
#include "engine/typed_text.h"
#include "engine/value_keys.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr char kNameInUse[] = "Name already exists!";
// A typed point nearer its base than this would make a figure of no length.
constexpr float kShortestTypedDistance = 0.012f;

// The characters each value takes, besides Backspace: a "," is typed as "." (ValueCharacter),
// since the keypad's decimal key types it on many keyboard layouts and Comma Metric shows every
// value with it. A side count takes a decimal point too, so that "6.0" reads as 6, never as 60.
std::string_view keptCharacters(EntryValue value) {
  switch (value) {
    case EntryValue::SideCount:
    case EntryValue::HatchScale: return "0123456789.";
    case EntryValue::Degrees:
    case EntryValue::Copies:
    case EntryValue::XFactor:
    case EntryValue::YFactor: return "-./0123456789";  // the codes 45 to 57
    case EntryValue::Distance: return kDistanceCharacters;
    default: return {};
  }
}

// New names take every key as typed; the values only their characters.
void filterKey(Program& p, EntryValue value, int& key) {
  const std::string_view kept = keptCharacters(value);
  if (!kept.empty()) FilterValueKey(p, key, &p.frmMain.entry, kept);
}

// The usual end of an Enter: the text emptied, the prompt rebuilt, the drawing surface focused.
void backToSurface(Program& p) {
  p.frmMain.entry.text.clear();
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

// Hands the value to the function's procedure, where it has one.
void handToFunction(Program& p) {
  if (const CommandProc typed = p.commands.row(p.funcName).typed)
    typed(p);
  else
    SetFocus(p, "pic1");
}

void takeSideCount(Program& p) {
  const auto n = ReadTypedInt16(p.frmMain.entry.text);
  if (n && *n >= 3 && *n <= 64) p.polySides = *n;
  backToSurface(p);
}

void takeHatchScale(Program& p) {
  const auto v = ReadTypedFloat(p.frmMain.entry.text);
  if (v && *v >= 0.1f && *v <= 64) p.hatchScale = *v;
  p.frmMain.entry.text.clear();
  ShowFunctionPrompt(p);
  p.stepNo = 0;
  SetFocus(p, "pic1");
}

// The name's column, among the rows in use, and the register the new name goes to.
struct NameTable {
  const StringColumn* names;
  int first, end;
  std::string* current;
};
NameTable nameTableOf(Program& p, EntryValue value) {
  if (value == EntryValue::StyleName) return {&p.mlName, 0, p.mlCount, &p.mlCurrent};
  if (value == EntryValue::HatchName) return {&p.htName, 0, p.htCount, &p.htCurrent};
  return {&p.entAssoc, 1, p.entCount, &p.assocCurrent};
}

void takeNewName(Program& p, EntryValue value) {
  TextBox& entry = p.frmMain.entry;
  if (entry.text.empty()) return;
  const NameTable table = nameTableOf(p, value);
  if (entry.text == kNoName || table.names->anyIs(table.first, table.end, entry.text)) {
    // The refused name goes, and the message shows over the emptied line: the next key takes
    // the message away and starts a new name, and Enter on the message alone takes none.
    entry.text.clear();
    entry.selStart = 0;
    SetFocus(p, "entry");
    ShowMessageOverTypedValue(p, kNameInUse);
    return;
  }
  *table.current = entry.text;
  entry.text.clear();
  p.stepNo = 1;
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

EntryValue currentEntryValue(const Program& p) {
  if (p.funcName == kBlankLineFunction) return p.blankCount == 0 ? EntryValue::None : EntryValue::Distance;
  return p.commands.row(p.funcName).entry.at(p.stepNo);
}

// Degrees, copies and factors: a text that does not read leaves the value as it was, and the
// step advances all the same. A value the function takes another after (Radial Copy's degrees,
// Scale's x factor) keeps the focus for the next; the last one runs the edit.
void takeEditValue(Program& p, EntryValue value) {
  TextBox& entry = p.frmMain.entry;
  if (entry.text.empty()) return;
  switch (value) {
    case EntryValue::Degrees:
      if (const auto v = ReadTypedDouble(entry.text)) p.rotDegrees = std::clamp(*v, -360.0, 360.0);
      break;
    case EntryValue::Copies:
      if (const auto v = ReadTypedInt32(entry.text)) p.pickIndex = *v;
      p.pickIndex = std::clamp(p.pickIndex, 2, 64);
      break;
    case EntryValue::XFactor:
      if (const auto v = ReadTypedFloat(entry.text)) p.xformX = *v;
      break;
    default:
      if (const auto v = ReadTypedFloat(entry.text)) p.xformY = *v;
      break;
  }
  entry.text.clear();
  AdvanceStep(p);
  if (currentEntryValue(p) != EntryValue::None) {
    ShowFunctionPrompt(p);
    SetFocus(p, "entry");
    return;
  }
  if (value == EntryValue::Degrees) AdvanceStep(p);  // Rotate has no copies step
  p.editActive = 0;
  handToFunction(p);
}

// The typed point is laid off from the base point along the ortho direction, or with ortho
// off towards the cursor, and handed to the function as a click there. Refused where it would
// make a figure of no length, where no direction exists, or beyond the range of coordinates,
// and in functions that take no typed distance.
void placeTypedPoint(Program& p, float d) {
  const CommandProcs& row = p.commands.row(p.funcName);
  if (!row.typed || std::fabs(d) < kShortestTypedDistance) return backToSurface(p);
  PointF at;
  if (OrthoIsOn(p)) {
    at = PointAlongOrthoDirection(p.ptBaseX, p.ptBaseY, d, p.orthoAngle, p.orthoDir);
  } else {
    const double dx = double(p.ptCurX) - p.ptBaseX, dy = double(p.ptBaseY) - p.ptCurY;
    const double length = std::hypot(dx, dy);
    if (length == 0) return backToSurface(p);
    at = {float(p.ptBaseX + d * dx / length), float(p.ptBaseY - d * dy / length)};
  }
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return backToSurface(p);
  p.ptCurX = at.x, p.ptCurY = at.y;
  AdvanceStep(p);
  row.typed(p);
  SetFocus(p, "pic1");
}

void takeDistance(Program& p) {
  TextBox& entry = p.frmMain.entry;
  if (entry.text.empty()) return backToSurface(p);
  const auto d = ReadTypedDistance(entry.text, p.numStyle == "br");
  entry.text.clear();
  if (!d) return backToSurface(p);
  p.measValue = *d;
  if (p.funcName == kBlankLineFunction) {
    BlankLineTypedPoint(p, *d);
    SetFocus(p, "pic1");
    return;
  }
  if (p.commands.row(p.funcName).distanceIsValue) return handToFunction(p);
  placeTypedPoint(p, *d);
}

void applyEnter(Program& p, EntryValue value) {
  switch (value) {
    case EntryValue::None: return;
    case EntryValue::SideCount: return takeSideCount(p);
    case EntryValue::HatchScale: return takeHatchScale(p);
    case EntryValue::StyleName:
    case EntryValue::HatchName:
    case EntryValue::AssociateName: return takeNewName(p, value);
    case EntryValue::Degrees:
    case EntryValue::Copies:
    case EntryValue::XFactor:
    case EntryValue::YFactor: return takeEditValue(p, value);
    case EntryValue::Distance: return takeDistance(p);
  }
}

// A typed size: one of 0 or less is ignored, except that a fillet radius may be 0 (a sharp
// corner). A one-shot function is done once the size is set.
void setSize(Program& p, float DrawingSettings::*size, bool takesZero, bool returnsToLastFunc) {
  const float d = p.measValue;
  if (d > 0 || (takesZero && d == 0)) p.*size = d;
  if (returnsToLastFunc) {
    p.funcName = p.lastFunc;
    p.stepNo = 0;
  }
  ShowFunctionPrompt(p);
  SetFocus(p, "pic1");
}

// The value being typed for the current step, a message shown over it taken away first: the
// entry line's text while it has the focus, or the value an earlier Undo or Redo left waiting
// there. An empty text when there is none.
EngineState::WaitingEntryValue valueBeingTyped(Program& p) {
  BringBackTypedValue(p);
  const std::string& text = p.frmMain.entry.text;
  if (p.frmMain.focus == "entry") return {text, currentEntryValue(p)};
  if (EntryValueWaits(p)) return p.waitingEntryValue;
  return {};
}

}  // namespace

void FollowUndoRedoWithTypedValue(Program& p) {
  const EngineState::WaitingEntryValue typed = valueBeingTyped(p);
  FollowUndoRedo(p);
  p.waitingEntryValue = {};
  if (typed.text.empty()) return;
  if (typed.kind != EntryValue::None && currentEntryValue(p) == typed.kind) {
    p.waitingEntryValue = typed;
    return;
  }
  p.frmMain.entry.text.clear();
  ShowFunctionCaption(p);
}

bool TakeWaitingEntryValue(Program& p) {
  // A value the step does not take goes before anything could bring it back from under a message.
  DropWaitingEntryValueNotTaken(p);
  const EngineState::WaitingEntryValue waiting = std::exchange(p.waitingEntryValue, {});
  if (waiting.text.empty()) return false;
  if (p.coveredEntryValue.value == waiting.text) BringBackTypedValue(p);
  if (p.frmMain.entry.text != waiting.text) return false;
  applyEnter(p, waiting.kind);
  return true;
}

void DropWaitingEntryValueNotTaken(Program& p) {
  if (currentEntryValue(p) != p.waitingEntryValue.kind) DropWaitingEntryValue(p);
}

void SetFilletRadius(Program& p) { setSize(p, &DrawingSettings::filletRadius, true, false); }
void SetTextSize(Program& p) { setSize(p, &DrawingSettings::textSize, false, true); }
void SetArrowSize(Program& p) { setSize(p, &DrawingSettings::arrowSize, false, true); }

namespace frmMain {

void entry_KeyPress(Program& p, int& keyAscii) {
  p.waitingEntryValue = {};  // what is typed here is the value being typed
  BringBackTypedValue(p);
  const EntryValue value = currentEntryValue(p);
  if (keyAscii == kEnterKey && value != EntryValue::None) {
    keyAscii = 0;
    return applyEnter(p, value);
  }
  filterKey(p, value, keyAscii);
}

}  // namespace frmMain

}  // namespace tav
