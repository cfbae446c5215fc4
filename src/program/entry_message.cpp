/*
 * Keeps messages in the entry line apart from the value being typed. A message shown over a value
 * stores that value and its caret in coveredEntryValue, and they come back only while the message
 * is still the text.
 */
#include "program/entry_message.h"

#include <utility>

#include "program/program.h"

namespace tav {

bool EntryValueWaits(const Program& p) {
  const std::string& text = p.frmMain.entry.text;
  // Empty text never counts as waiting, even when no value is waiting either.
  return !text.empty() && text == p.waitingEntryValue.text;
}

void ShowMessageOverTypedValue(Program& p, const std::string& message) {
  TextBox& entry = p.frmMain.entry;
  if (p.frmMain.focus == "entry" || EntryValueWaits(p)) {
    BringBackTypedValue(p);  // an earlier message over the value: the value is what is kept
    p.coveredEntryValue = {message, entry.text, entry.selStart};
  } else {
    p.coveredEntryValue = {};
  }
  entry.text = message;
  entry.selStart = int(message.size());
}

void ClearEntryMessage(Program& p) {
  if (p.frmMain.focus == "entry")
    BringBackTypedValue(p);
  else
    p.frmMain.entry.text.clear();
}

void BringBackTypedValue(Program& p) {
  EngineState::CoveredEntryValue& covered = p.coveredEntryValue;
  if (covered.message.empty()) return;
  TextBox& entry = p.frmMain.entry;
  // Once other text has replaced the message, the stored value is dropped, not written back.
  if (entry.text == covered.message) {
    entry.text = covered.value;
    entry.selStart = covered.caret;
  }
  covered = {};
}

void DropWaitingEntryValue(Program& p) {
  // The waiting value is cleared first, even when the entry line no longer shows it.
  const std::string waiting = std::exchange(p.waitingEntryValue, {}).text;
  if (waiting.empty()) return;
  TextBox& entry = p.frmMain.entry;
  if (entry.text == waiting) {
    entry.text.clear();
    entry.selStart = 0;
  }
  // A message covering the waiting value stays, but that value no longer returns under it.
  if (p.coveredEntryValue.value == waiting) p.coveredEntryValue = {};
}

}  // namespace tav
