#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/journal.h"
#include "mainwindow/main_events.h"
#include "support/form_events.h"
#include "support/test_program.h"

namespace tav::test {

// A started program, with the user's folders on the in-memory file system, and a few helpers
// to lay out a drawing and drive the settings menus and the Selection List as the window does.
struct SettingsFixture : testing::Test {
  TestProgram t;
  Program& p = t.p();

  SettingsFixture() {
    t.files.extraFolders = {"/home/user", "/home/user/Documents", "/home/user/Documents/hatches"};
    frmMain::Form_Load(p);
  }

  // An entity of `type` on `layer` at slot entCount, as a store would leave it; returns its slot.
  int add(int type, int layer, Status status = Status::On, int style = 0) {
    const int i = p.entCount++;
    p.clearSlot(i);
    p.entType[i] = EntityType(type);
    p.entLayer[i] = std::int16_t(layer);
    p.entStatus[i] = status;
    p.entStyle[i] = std::int16_t(style);
    p.entColour[i] = makeRgb(0, 255, 255);
    p.entX1[i] = float(10 * i);
    p.entY1[i] = 20;
    p.entX2[i] = float(10 * i + 5);
    p.entY2[i] = 30;
    return i;
  }
  void click(const char* control) { ASSERT_TRUE(ClickControl(p, control)) << control; }
  // A line of the Selection List chosen, by the mouse or by an arrow key.
  void choose(int index) {
    p.frmMain.List1.listIndex = index;
    RaiseEvent(p, "frmMain.List1", Event::Click);
  }
  void typeInLayerBox(const std::string& keys) { TypeKeys(p, "frmMain.Combo3", keys); }

  // The journal records written since `from` (a value of undoNext), as (entity, state).
  std::vector<std::pair<int, Status>> recordsSince(int from) const {
    std::vector<std::pair<int, Status>> out;
    for (int k = from; k < p.undoNext; ++k) out.emplace_back(p.undoEnt[k], p.undoState[k]);
    return out;
  }
  std::vector<Status> statuses(std::initializer_list<int> slots) const {
    std::vector<Status> out;
    for (int i : slots) out.push_back(p.entStatus[i]);
    return out;
  }
};

}  // namespace tav::test
