#include "event_player.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/surface_events.h"
#include "form_events.h"
#include "mainwindow/main_events.h"
#include "program/event_registry.h"
#include "program/forms.h"
#include "program/program.h"

namespace tav::test {
namespace {

// ---- How window events reach the core: every handler of every form, through the registry.

// One event a user can raise: "form.control" and its kind. Built from the forms' own event
// tables, so that every window and command added later is reached without a change here.
struct Target {
  std::string name;
  Event event;
};

const std::vector<Target>& targets() {
  static const std::vector<Target> all = [] {
    std::vector<Target> list;
    for (const FormBinding& form : ProgramForms())
      for (const EventRow& row : form.events()) {
        if (row.event == Event::Load) continue;  // a window is loaded once, before the events
        list.push_back({std::string(form.name) + "." + std::string(row.control), row.event});
      }
    return list;
  }();
  return all;
}

void click(Program& p, const std::string& target) { RaiseEvent(p, target, Event::Click); }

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

// Raises one handler of some form with the value its kind takes: a key for KeyPress (typed into
// the box as its window does), a text for Paste, a cancel flag for Unload.
void raise(Program& p, const Target& t, Input& in) {
  switch (t.event) {
    case Event::KeyPress:
      TypeKeys(p, t.name, std::string(1, char(in.byte())));
      break;
    case Event::Paste:
      PasteText(p, t.name, in.text());
      break;
    case Event::Unload: {
      int cancel = 0;
      RaiseEvent(p, t.name, t.event, cancel);
      break;
    }
    default:
      if (!RaiseEvent(p, t.name, t.event)) {
        int value = 0;
        if (!RaiseEvent(p, t.name, t.event, value)) {
          std::string text = in.text();
          RaiseEvent(p, t.name, t.event, text);
        }
      }
      break;
  }
}

void playOneEvent(Program& p, Input& in) {
  switch (in.byte() % 9) {
    case 0:
    case 1:
      raise(p, in.pick(targets()), in);
      break;
    case 2: {
      const int button = mouseButton(in), shift = in.byte() % 8;
      const float x = coordinate(in), y = coordinate(in);
      frmMain::pic1_MouseDown(p, button, shift, x, y);
      break;
    }
    case 3: {
      const int button = mouseButton(in), shift = in.byte() % 8;
      const float x = coordinate(in), y = coordinate(in);
      frmMain::pic1_MouseMove(p, button, shift, x, y);
      break;
    }
    case 4: {
      const int key = in.byte();
      frmMain::pic1_KeyDown(p, key, in.byte() % 8);
      break;
    }
    case 5: {
      const int key = in.byte();
      frmMain::pic1_KeyUp(p, key, in.byte() % 8);
      break;
    }
    case 6: {
      int key = typedKey(in);
      frmMain::pic1_KeyPress(p, key);
      break;
    }
    case 7:
      click(p, "frmMain.undu");
      break;
    default:
      click(p, "frmMain.redu");
      break;
  }
}

}  // namespace

int PlayEvents(Program& p, const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  int reach = p.entCount;
  while (!in.empty()) {
    playOneEvent(p, in);
    reach = std::max(reach, int(p.entCount));
  }
  return reach;
}

}  // namespace tav::test
