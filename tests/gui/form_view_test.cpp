// The generic form view on a window it has never seen: a small form with one control of every
// kind is shown from its control table alone, and what the user picks reaches the form.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "gui/waits.h"
#include "program/forms.h"
#include "program/program.h"
#include "qt/form_view.h"
#include "qt/qt_platform.h"

namespace tav {
namespace {

// Control geometry is in twips as left, top, width and height; the tests convert it to pixels at
// the view's dpi.
struct EveryKindForm : Form {
  EveryKindForm() {
    caption = "Every Kind";
    geo = Geometry{0, 0, 6000, 6000};
  }
  Control<Label> Label1{this, "Label1", {.caption = "File Name", .geo = {120, 120, 975, 255}}};
  Control<TextBox> Text1{this, "Text1", {.text = "plan.zkd", .geo = {120, 480, 3135, 285}}};
  Control<TextBox> Text2{this, "Text2", {.text = "*.zkd", .geo = {120, 840, 3135, 285}, .tabStop = false}};
  Control<CommandButton> Command1{this, "Command1", {.caption = "Open", .geo = {3480, 480, 1095, 375}}};
  Control<DriveListBox> Drive1{this, "Drive1", {{.items = {"/", "/media/disc"}, .listIndex = 0, .geo = {120, 1200, 4455, 315}}}};
  Control<DirListBox> Dir1{this, "Dir1", {{.items = {"/", "home", "plans"}, .geo = {120, 1680, 4455, 1200}}}};
  Control<FileListBox> File1{this, "File1", {{.items = {"a.zkd", "b.zkd"}, .geo = {120, 3000, 4455, 1200}}}};
  Control<PictureBox> Picture1{this, "Picture1", {.geo = {120, 4320, 1000, 1000}}};
  Control<LineShape> Line1{this, "Line1", {120, 5500, 4000, 5500}};
};

// The form the binding hands out: each test's own.
EveryKindForm* shownForm = nullptr;

// A function-local static gives the binding an event table that lives past every fixture. It is
// empty, so no control has a handler, which is why the view disables Command1.
const EventTable& NoEvents() {
  static const EventTable none;
  return none;
}

// Member order matters: the platform needs the settings folder, the program needs the platform,
// and the view needs the program, the form and the binding, all built before it.
struct FormViewTest : testing::Test {
  QTemporaryDir settingsFolder;
  QtPlatform platform{settingsFolder.path()};
  std::unique_ptr<Program> program = std::make_unique<Program>(platform.platform());
  EveryKindForm form;
  const FormBinding binding{"frmkinds", [](Program&) -> Form& { return *shownForm; }, NoEvents};
  // The comma expression points shownForm at this fixture's form just before the binding reaches
  // the view. The binding's lambda captures nothing and returns whatever shownForm holds, so it
  // hands out this test's form.
  FormView view{*program, (shownForm = &form, binding), [this] { view.refresh(); }, {}, nullptr};

  // The view follows the form only at a refresh, so the refresh must come after Show and before
  // waiting for the window to be exposed.
  void SetUp() override {
    form.Show();
    view.refresh();
    ASSERT_TRUE(test::Exposed(&view));
  }
};

TEST_F(FormViewTest, EveryControlOfTheTableGetsItsWidgetInPlace) {
  EXPECT_EQ(view.windowTitle(), "Every Kind");
  const int dpi = view.logicalDpiX();
  // There are 1440 twips to the inch. At 96 dpi, 120 twips round to 8 pixels and 3135 twips round
  // to 209.
  const auto pixels = [dpi](int twips) { return int(std::lround(twips * dpi / 1440.0)); };

  auto* label = qobject_cast<QLabel*>(view.control("Label1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "File Name");
  EXPECT_EQ(label->pos(), QPoint(pixels(120), pixels(120)));
  auto* text = qobject_cast<QLineEdit*>(view.control("Text1"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "plan.zkd");
  EXPECT_EQ(text->geometry(), QRect(pixels(120), pixels(480), pixels(3135), pixels(285)));
  EXPECT_TRUE(text->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(view.control("Text2")->focusPolicy() & Qt::TabFocus);
  auto* button = qobject_cast<QPushButton*>(view.control("Command1"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Open");
  // With an empty event table the button has no click handler and is shown disabled.
  EXPECT_FALSE(button->isEnabled()) << "no click handler";
  auto* drives = qobject_cast<QComboBox*>(view.control("Drive1"));
  ASSERT_NE(drives, nullptr);
  EXPECT_EQ(drives->count(), 2);
  EXPECT_EQ(drives->currentText(), "/");
  auto* folders = qobject_cast<QListWidget*>(view.control("Dir1"));
  auto* files = qobject_cast<QListWidget*>(view.control("File1"));
  ASSERT_NE(folders, nullptr);
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->count(), 2);
  // The generic view builds no widget for a PictureBox, so the lookup finds nothing.
  EXPECT_EQ(view.control("Picture1"), nullptr) << "a picture needs a widget of its own";
}

TEST_F(FormViewTest, WhatTheUserPicksReachesTheForm) {
  auto* drives = qobject_cast<QComboBox*>(view.control("Drive1"));
  drives->setFocus();
  QTest::keyClick(drives, Qt::Key_Down);
  EXPECT_EQ(form.Drive1.listIndex, 1);

  auto* files = qobject_cast<QListWidget*>(view.control("File1"));
  QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, files->visualItemRect(files->item(1)).center());
  EXPECT_EQ(form.File1.listIndex, 1);
  auto* folders = qobject_cast<QListWidget*>(view.control("Dir1"));
  folders->setFocus();
  // Dir1 was declared without a listIndex, and focusing the list must leave that -1 in place.
  EXPECT_EQ(form.Dir1.listIndex, -1) << "taking the focus chooses no line";
  QTest::keyClick(folders, Qt::Key_Down);  // a line chosen with the keys
  EXPECT_GE(form.Dir1.listIndex, 0);
  EXPECT_EQ(form.Dir1.listIndex, folders->currentRow());

  auto* text = qobject_cast<QLineEdit*>(view.control("Text1"));
  text->setFocus();
  // Cursor position 4 sits right after "plan", so typing "s" makes "plans.zkd".
  text->setCursorPosition(4);
  QTest::keyClicks(text, "s");
  EXPECT_EQ(form.Text1.text, "plans.zkd");

  // The core changes the form; the view follows at the next refresh.
  form.File1.items = {"c.zkd"};
  // These changes go straight to the form and touch no widget; the widgets change only at the
  // refresh that follows.
  form.File1.listIndex = 0;
  form.Text1.text = "c.zkd";
  form.caption = "Open Drawing";
  view.refresh();
  EXPECT_EQ(files->count(), 1);
  EXPECT_EQ(files->currentRow(), 0);
  EXPECT_EQ(text->text(), "c.zkd");
  EXPECT_EQ(view.windowTitle(), "Open Drawing");

  // Hiding also goes through the form: clearing visible and refreshing hides the view.
  form.visible = false;
  view.refresh();
  EXPECT_FALSE(view.isVisible());
}

// A line the user chooses leaves its list as it is; the list is filled again only when the core
// changes its lines.
TEST_F(FormViewTest, AListIsFilledAgainOnlyWhenItsLinesChange) {
  auto* drives = qobject_cast<QComboBox*>(view.control("Drive1"));
  auto* folders = qobject_cast<QListWidget*>(view.control("Dir1"));
  auto* files = qobject_cast<QListWidget*>(view.control("File1"));
  const struct {
    QAbstractItemModel* model;
    std::function<void()> choose;
    ListBox& list;
    int chosen;
  } cases[] = {
      {drives->model(), [&] { drives->setFocus(); QTest::keyClick(drives, Qt::Key_Down); }, form.Drive1, 1},
      {folders->model(), [&] { QTest::mouseClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier,
                                                 folders->visualItemRect(folders->item(2)).center()); },
       form.Dir1, 2},
      {files->model(), [&] { QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier,
                                               files->visualItemRect(files->item(1)).center()); },
       form.File1, 1},
  };
  for (const auto& c : cases) {
    // A persistent index to the first row stays valid while the rows stay. Clearing and refilling
    // the list invalidates it, which is how each case tells a refill from a mere choice.
    const QPersistentModelIndex first = c.model->index(0, 0);
    c.choose();
    EXPECT_EQ(c.list.listIndex, c.chosen);
    EXPECT_TRUE(first.isValid()) << c.list.items.front() << ": filled again";
    // Changing one item's text, for example "b.zkd" to "b.zkdx", is enough for the view to count
    // the lines as changed and refill the list.
    c.list.items.back() += "x";
    view.refresh();
    EXPECT_FALSE(first.isValid()) << c.list.items.front() << ": new lines not shown";
  }
}

}  // namespace
}  // namespace tav
