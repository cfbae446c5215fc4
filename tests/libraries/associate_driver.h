#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/typing_driver.h"
#include "files/records.h"
#include "libraries/associate_members.h"
#include "program/event_registry.h"
#include "program/program.h"

namespace tav::test {

// A Program driven by mouse and keyboard, with entities and associate members written straight
// into the table; the associate functions are armed from the Associates menu and the Selection
// List.
struct AssociateDriver : TypingDriver {
  Program& pr = p();

  // Writes `r` at entCount with the given status and associate name; returns its slot.
  int put(EntityRecord r, Status status = Status::On, const std::string& name = "??????") {
    const int i = pr.entCount++;
    pr.clearSlot(i);
    StoreRecord(pr, i, r, kEntityLayout);
    pr.entStatus[i] = status;
    pr.entAssoc[i] = name;
    return i;
  }
  // A member of `name`: hidden, its points offsets from the reference point.
  int member(const std::string& name, EntityRecord r) { return put(std::move(r), Status::Out, name); }

  EntityRecord record(int i) { return SlotRecord(pr, i); }

  // Associates > Create with a selection, the name typed on the surface, then the reference click.
  void create(const std::string& name, float x, float y) {
    RaiseEvent(pr, "frmMain.ass7", Event::Click);
    enter(name);
    moveAndClick(x, y);
  }
  // Associates > Place, then the associate's line in the Selection List: Place Associate waits
  // for its placing click.
  void arm(const std::string& name) { choose("ass3", name); }
  // Associates > Remove, then the associate's line: its members lose their name.
  void remove(const std::string& name) { choose("ass21", name); }
  void choose(const char* menuEntry, const std::string& name) {
    RaiseEvent(pr, std::string("frmMain.") + menuEntry, Event::Click);
    ListBox& list = pr.frmMain.List1;
    const auto line = std::find(list.items.begin(), list.items.end(), name);
    ASSERT_NE(line, list.items.end()) << name << " is not listed";
    list.listIndex = int(line - list.items.begin());
    RaiseEvent(pr, "frmMain.List1", Event::Click);
  }
  void reverse(bool on) { pr.frmMain.menu("ass5").checked = on; }
};

}  // namespace tav::test
