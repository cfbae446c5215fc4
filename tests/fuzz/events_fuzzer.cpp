// Turns its input into a sequence of user events on one program (clicks on the palette, the
// menus and the other controls, mouse buttons and moves at ordinary and extreme coordinates,
// keys on the drawing surface, typing in the value boxes and the entry line, Undo, Redo) and
// then checks that the entity table is sound. Any crash, sanitizer finding or unsound table
// stops the run.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/surface_events.h"
#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"
#include "support/test_program.h"

namespace tav {
namespace {

// ---- How the main window's events reach the core: the one place that knows the registry.

void click(Program& p, const std::string& control) { ClickControl(p, control); }

void addMenuEntries(std::vector<std::string>& names, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (!e.name.empty() && !e.separator) names.push_back(e.name);
    addMenuEntries(names, e.children);
  }
}

// Every control a click can reach: the menu bar and the palette as the window builds them, so
// that a command added to either is reached without a change here, and the toggles and boxes
// of the main window.
const std::vector<std::string>& clickableControls() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    addMenuEntries(all, MainMenuBar());
    for (const PaletteButton& b : PaletteButtons()) all.push_back(b.name);
    for (const char* other : {"freecurs", "blank", "entry", "memy", "angle", "textrot", "assrot", "hatrot",
                              "snapper", "Combo3", "setts"})
      all.push_back(other);
    return all;
  }();
  return names;
}

// A key typed into a text box, as the window's box does it: the core's key handler may replace
// or cancel the key; a key it lets through edits the box's text, and the core hears the change.
void typeInto(Program& p, const std::string& box, int key) {
  TextBoxKeyPress(p, box, key);
  if (key == 0 || key == 13 || key == 27) return;
  const TextBox* control = p.frmMain.textBox(box);
  if (!control) return;
  std::string text = control->text;
  if (key == 8) {
    if (!text.empty()) text.pop_back();
  } else {
    text += char(key);  // a byte of the typed text: the box holds UTF-8
  }
  TextBoxChanged(p, box, text);
}

void leaveBox(Program& p, const std::string& box) { TextBoxLostFocus(p, box); }

// The box's whole text replaced at once, as a paste does.
void pasteInto(Program& p, const std::string& box, const std::string& text) { TextBoxChanged(p, box, text); }

// The text boxes the user types into.
const std::vector<std::string>& typingBoxes() {
  static const std::vector<std::string> names = {"entry", "angle", "textrot", "assrot", "hatrot", "snapper",
                                                 "Combo3"};
  return names;
}

// ---- Reading the input.

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return size_ == 0; }
  std::uint8_t byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  unsigned word() { return byte() | unsigned(byte()) << 8; }
  float rawFloat() {
    std::uint32_t bits = word() | std::uint32_t(word()) << 16;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[word() % from.size()];
  }
  std::string text() {
    std::string s(byte() % 17, ' ');
    for (char& c : s) c = char(byte());
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A coordinate on the 800 x 600 view at start-up: mostly ordinary, on a coarse grid so that
// clicks meet earlier points, sometimes extreme.
float coordinate(Input& in) {
  static const std::vector<float> extremes = {
      std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
      -std::numeric_limits<float>::max(),      std::numeric_limits<float>::denorm_min(),
      -0.0f, 1e30f, -1e30f, 16777217.0f, 1e-30f, 2e5f};
  switch (in.byte() % 8) {
    case 0:
    case 1:
    case 2:
      return float(in.byte()) * 4.0f - 100.0f;
    case 3:
    case 4:
      return float(in.word()) / 64.0f - 100.0f;
    case 5:
      return in.pick(extremes);
    case 6:
      return in.rawFloat();
    default:
      return float(in.byte());
  }
}

// Mouse buttons: left, right, middle, none, the combinations and the side buttons.
int mouseButton(Input& in) {
  static const std::vector<int> buttons = {1, 2, 4, 0, 3, 5, 6, 7, 8, 16};
  return in.pick(buttons);
}

int typedKey(Input& in) {
  const int key = in.byte();
  return key == 255 ? int(in.word()) : key;  // now and then a character beyond one byte
}

void playOneEvent(Program& p, Input& in) {
  switch (in.byte() % 11) {
    case 0:
      click(p, in.pick(clickableControls()));
      break;
    case 1: {
      const int button = mouseButton(in), shift = in.byte() % 8;
      const float x = coordinate(in), y = coordinate(in);
      frmMain::pic1_MouseDown(p, button, shift, x, y);
      break;
    }
    case 2: {
      const int button = mouseButton(in), shift = in.byte() % 8;
      const float x = coordinate(in), y = coordinate(in);
      frmMain::pic1_MouseMove(p, button, shift, x, y);
      break;
    }
    case 3: {
      const int key = in.byte();
      frmMain::pic1_KeyDown(p, key, in.byte() % 8);
      break;
    }
    case 4: {
      const int key = in.byte();
      frmMain::pic1_KeyUp(p, key, in.byte() % 8);
      break;
    }
    case 5: {
      int key = typedKey(in);
      frmMain::pic1_KeyPress(p, key);
      break;
    }
    case 6: {
      const std::string& box = in.pick(typingBoxes());
      typeInto(p, box, typedKey(in));
      break;
    }
    case 7:
      leaveBox(p, in.pick(typingBoxes()));
      break;
    case 8: {
      const std::string& box = in.pick(typingBoxes());
      pasteInto(p, box, in.text());
      break;
    }
    case 9:
      click(p, "undu");
      break;
    default:
      click(p, "redu");
      break;
  }
}

[[noreturn]] void unsound(const char* what, long long slot) {
  std::fprintf(stderr, "unsound table: %s (slot %lld)\n", what, slot);
  std::abort();
}

// entCount within 1..60001, and every entity still in the drawing (shown, selected or on a
// hidden layer) with finite coordinates and radius.
void checkTable(const Program& p) {
  if (p.entCount < 1 || p.entCount > kEntitySlots) unsound("entCount out of range", p.entCount);
  for (int i = 1; i < p.entCount; ++i) {
    const Status s = p.entStatus[i];
    if (s != Status::On && s != Status::Sel && s != Status::Off) continue;
    for (const std::vector<float>* field : {&p.entX1, &p.entY1, &p.entX2, &p.entY2, &p.entX3, &p.entY3,
                                            &p.entX4, &p.entY4, &p.entX5, &p.entY5, &p.entRadius})
      if (!std::isfinite((*field)[i])) unsound("non-finite coordinate", i);
  }
}

}  // namespace
}  // namespace tav

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tav::test::TestProgram t;
  tav::frmMain::Form_Load(t.p());
  tav::Input in(data, size);
  while (!in.empty()) tav::playOneEvent(t.p(), in);
  tav::checkTable(t.p());
  return 0;
}
