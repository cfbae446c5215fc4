#pragma once
#include <string_view>

#include "database/utf8_text.h"
#include "engine/entry_line.h"
#include "engine/surface_driver.h"

namespace tav::test {

// A Program driven by the mouse and the keyboard as the window drives it: a key goes to the
// control that has the focus, the drawing surface or the entry line; a key the entry line's
// handler lets through goes into its text ("\b" takes the last character off).
struct TypingDriver : SurfaceDriver {
  static constexpr int kEnter = 13, kBackspace = 8;

  void key(int k) {
    Program& pr = p();
    if (pr.frmMain.focus != "entry") return frmMain::pic1_KeyPress(pr, k);
    frmMain::entry_KeyPress(pr, k);
    std::string& text = pr.frmMain.entry.text;
    if (k == kBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (k != 0 && k != kEnter) {
      text += Utf8Of(char32_t(k));
    }
  }
  // Types each character of `keys`: "\r" is Enter, "\b" Backspace.
  void type(std::string_view keys) {
    for (char c : keys) key(static_cast<unsigned char>(c));
  }
  // Types the keys and Enter.
  void enter(std::string_view keys) {
    type(keys);
    key(kEnter);
  }
};

}  // namespace tav::test
