#pragma once
#include <Qt>

class QKeyEvent;

namespace tav {

// Qt input in the codes the core's handlers take.
// Mouse buttons: 1 left, 2 right, 4 middle (or'ed for a set of buttons).
int buttonCode(Qt::MouseButtons buttons);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftCode(Qt::KeyboardModifiers modifiers);
// Virtual-key code of a key (16 Shift, 17 Control, 18 Alt, 37..40 arrows, 65..90 letters,
// 48..57 digits, 13 Enter...); 0 for keys with no code.
int virtualKey(const QKeyEvent& event);
// The typed character of a key press (13 Enter, 8 Backspace, 27 Escape, else its code
// point); 0 when the key types nothing or is a shortcut (held with Ctrl or Meta).
int typedCharacter(const QKeyEvent& event);
// What the pressed key types on the US layout, for Program::keyLatin: 'a' to 'z' (small), '.'
// or ','; 0 for any other key. Told by the key's place on the keyboard (its X11 or Wayland key
// code), whatever the layout types there; a key event without one (sent by a program) gives its
// own Latin key.
char32_t keyLatin(const QKeyEvent& event);

}  // namespace tav
