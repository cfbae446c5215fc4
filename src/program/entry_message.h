#pragma once
#include <string>

namespace tav {

struct Program;

// Every message the program writes into the entry line goes through ShowMessageOverTypedValue,
// so that a message never becomes part of what the user types there.

// Shows a message in the entry line without losing the value being typed there. While the
// entry line has the focus, its text is that value: the value and its caret are kept under the
// message, and the next key typed there brings them back before it acts, so the key goes after
// the value and Enter takes the value, never the message. So is a value an Undo or Redo left
// waiting there, which Enter on the drawing surface takes. Otherwise the message simply replaces
// the text, and the next key typed replaces the message.
void ShowMessageOverTypedValue(Program& p, const std::string& message);
// Whether the entry line shows the value an Undo or Redo left waiting there.
bool EntryValueWaits(const Program& p);
// Takes a message out of the entry line. While the entry line has the focus its text is the
// value being typed, which stays (one a message covers comes back); otherwise it is emptied.
void ClearEntryMessage(Program& p);
// The value a message covers comes back in the entry line, with its caret, while that message
// still shows; once anything else has replaced the message the value is let go.
void BringBackTypedValue(Program& p);
// The value an Undo or Redo left waiting goes: the entry line is emptied where it shows it, and
// where a message shows over it the message stays and the value no longer comes back under it.
void DropWaitingEntryValue(Program& p);

}  // namespace tav
