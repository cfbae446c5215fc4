#include "qt/input_codes.h"

#include <linux/input-event-codes.h>

#include <QKeyEvent>
#include <string_view>

namespace tav {

int buttonCode(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

int virtualKey(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
  }
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  return 0;
}

int typedCharacter(const QKeyEvent& event) {
  // A key held with Ctrl or Meta is a shortcut (Ctrl+V pastes), not a typed character.
  if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  const char32_t c = text.toUcs4().value(0);
  // Control characters other than the three above type nothing on the surface or in a box.
  return c < 32 || c == 127 ? 0 : int(c);
}

char32_t keyLatin(const QKeyEvent& event) {
  // The key codes of X11 and Wayland are the kernel's (evdev) key codes plus 8.
  constexpr quint32 kEvdevOffset = 8;
  // The letter rows of the US layout, by the kernel's code of their first key.
  static constexpr struct {
    quint32 first;
    std::string_view letters;
  } kRows[] = {{KEY_Q, "qwertyuiop"}, {KEY_A, "asdfghjkl"}, {KEY_Z, "zxcvbnm"}};
  if (const quint32 code = event.nativeScanCode(); code > kEvdevOffset) {
    const quint32 key = code - kEvdevOffset;
    for (const auto& row : kRows)
      if (key >= row.first && key - row.first < row.letters.size()) return char32_t(row.letters[key - row.first]);
    switch (key) {
      case KEY_COMMA:
      case KEY_KPCOMMA: return U',';
      case KEY_DOT:
      case KEY_KPDOT: return U'.';
      default: return 0;
    }
  }
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return char32_t('a' + (key - Qt::Key_A));
  if (key == Qt::Key_Comma || key == Qt::Key_Period) return char32_t(key);
  return 0;
}

}  // namespace tav
