#pragma once
#include <string>

#include "engine/prompts.h"
#include "engine/typing_driver.h"
#include "files/records.h"
#include "program/program.h"

namespace tav::test {

// A Program driven by mouse and keyboard, with entities and associate members written straight
// into the table, and the two associate functions armed as their menu entry and list choice
// arm them.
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

  EntityRecord record(int i) {
    EntityRecord r;
    LoadRecord(pr, i, r, kEntityLayout);
    return r;
  }

  // Associates > Create with a selection, the name typed on the surface, then the reference click.
  void create(const std::string& name, float x, float y) {
    pr.funcName = "Create Associate";
    pr.stepNo = 0;
    pr.assocCurrent = "??????";
    enter(name);
    moveAndClick(x, y);
  }
  // The Selection List's choice of an associate: Place Associate waits for its placing click.
  void arm(const std::string& name) {
    pr.stepNo = 1;
    pr.assocCurrent = name;
    pr.funcName = pr.lastFunc = "Place Associate";
    canvas.clear();
    canvas.restoreBackdrop();
    ShowFunctionPrompt(pr);
  }
  void reverse(bool on) { pr.frmMain.menu("ass5").checked = on; }
};

}  // namespace tav::test
