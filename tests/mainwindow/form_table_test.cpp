// The windows' control tables and the event registry that routes "form.control" events.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "mainwindow/main_events.h"
#include "program/focus.h"
#include "program/forms.h"
#include "support/test_program.h"

namespace tav {
namespace {

void CollectMenuNames(const std::vector<MenuEntry>& entries, std::set<std::string>& names) {
  for (const MenuEntry& e : entries) {
    if (!e.name.empty()) names.insert(e.name);
    CollectMenuNames(e.children, names);
  }
}

// Each control is listed once, and every handler row names a control of its own form (or the
// form itself, or an entry of its menu bar): a misspelt name would leave a handler unreachable.
TEST(FormTables, EveryHandlerNamesAControlListedOnceInItsForm) {
  test::TestProgram t;
  for (const FormBinding& binding : ProgramForms()) {
    SCOPED_TRACE(std::string(binding.name));
    const Form& form = binding.form(t.p());
    std::set<std::string> names;
    for (const ControlRow& row : form.controls()) {
      EXPECT_TRUE(names.insert(row.name).second) << row.name << " is listed twice";
      EXPECT_TRUE(std::visit([](auto* c) { return c != nullptr; }, row.control)) << row.name;
    }
    if (form.menuBar) CollectMenuNames(*form.menuBar, names);
    names.insert("Form");
    for (const EventRow& row : binding.events())
      EXPECT_TRUE(names.count(std::string(row.control))) << row.control << " has a handler but no control";
  }
}

TEST(FormTables, ControlsAreFoundByNameAndKind) {
  test::TestProgram t;
  MainForm& f = t->frmMain;
  EXPECT_EQ(f.find<TextBox>("angle"), &f.angle);
  EXPECT_EQ(f.find<ListBox>("List1"), &f.List1);
  EXPECT_EQ(f.find<CommandButton>("Command17"), &f.button("Command17"));
  EXPECT_EQ(f.find<Label>("angle"), nullptr) << "a text box is no label";
  EXPECT_EQ(f.find<TextBox>("nonsense"), nullptr);
  EXPECT_EQ(FindControl(t.p(), "frmhelp.Text1")->as<TextBox>(), &t->frmhelp.Text1);
  EXPECT_EQ(FindControl(t.p(), "frmMain.Text1"), nullptr);
}

TEST(EventRegistry, RoutesByFormControlAndEvent) {
  test::TestProgram t;
  frmMain::Form_Load(t.p());
  EXPECT_TRUE(RaiseEvent(t.p(), "frmMain.Command2", Event::Click));
  EXPECT_EQ(t->funcName, "2pt. Circle");
  struct Case {
    const char* target;
    Event event;
  } unrouted[] = {
      {"frmhelp.Command2", Event::Click},  // another form's control of the same name
      {"Command2", Event::Click},          // no form
      {"frmMain.Command2", Event::LostFocus},
      {"frmMain.angle", Event::KeyPress},  // a key press carries its key
      {"frmNone.Command2", Event::Click},
  };
  for (const Case& c : unrouted) EXPECT_FALSE(RaiseEvent(t.p(), c.target, c.event)) << c.target;
  EXPECT_EQ(t->funcName, "2pt. Circle");
  EXPECT_FALSE(HasHandler("frmhelp.Command2", Event::Click));
  EXPECT_TRUE(HasHandler("frmMain.angle", Event::KeyPress));
  int key = 'x';
  EXPECT_TRUE(RaiseEvent(t.p(), "frmMain.angle", Event::KeyPress, key));
  EXPECT_EQ(key, 0);
}

// Moving the focus within a form: the control that had it hears LostFocus; a move to another
// form leaves the first form's focus alone.
TEST(EventRegistry, SetFocusTellsTheControlThatLosesIt) {
  test::TestProgram t;
  frmMain::Form_Load(t.p());
  MainForm& f = t->frmMain;
  f.focus = "angle";
  f.angle.text = "12";
  SetFocus(t.p(), "frmhelp.Text1");
  EXPECT_EQ(t->frmhelp.focus, "Text1");
  EXPECT_EQ(f.focus, "angle");
  EXPECT_EQ(f.angle.text, "12");
  SetFocus(t.p(), "frmMain.pic1");
  EXPECT_EQ(f.focus, "pic1");
  EXPECT_EQ(f.angle.text, "000.000");
}

}  // namespace
}  // namespace tav
