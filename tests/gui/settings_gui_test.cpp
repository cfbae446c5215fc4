// The real windows offscreen: a layer added through the working-layer box shows in the
// Selection List, a line of the list chosen with the mouse makes its layer the working one, and
// the filter dialog opens from the menu bar, takes a colour from its own menu and shows it in
// that colour.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "window_fixture.h"

namespace tav {
namespace {

struct SettingsGui : test::WindowTest {
  FormView& main() { return windows.main(); }
  QListWidget* selectionList() { return qobject_cast<QListWidget*>(main().control("List1")); }
};

TEST_F(SettingsGui, ALayerAddedInTheWorkingLayerBoxShowsInTheSelectionList) {
  main().menuAction("ly11")->trigger();
  auto* box = qobject_cast<QLineEdit*>(main().control("Combo3"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "");
  EXPECT_TRUE(box->hasFocus());
  QTest::keyClicks(box, "WALLS");
  QTest::keyClick(box, Qt::Key_Return);

  QListWidget* list = selectionList();
  ASSERT_EQ(list->count(), 17);
  EXPECT_EQ(list->item(16)->text(), "No :On :WALLS");
  EXPECT_EQ(program.layCount, 17);
  EXPECT_EQ(box->text(), "No :Wk :1");

  // A line chosen with the mouse makes its layer the working one.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(16)).center());
  EXPECT_EQ(program.workLayer, 16);
  EXPECT_EQ(box->text(), "No :Wk :WALLS");
  EXPECT_EQ(list->item(1)->text(), "No :On :1");

  // So does a line reached with an arrow key (the focus alone chooses none).
  list->setFocus();
  EXPECT_EQ(program.workLayer, 16);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_LT(program.workLayer, 16);
  EXPECT_EQ(program.layState[program.workLayer], "Wk :");
  EXPECT_EQ(box->text().toStdString(), program.layerLine(program.workLayer));
}

TEST_F(SettingsGui, TheFilterDialogTakesAColourFromItsMenuAndShowsItInThatColour) {
  main().menuAction("flt1")->trigger();
  FormView* dialog = windows.view("frmfilter");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(test::Exposed(dialog));
  EXPECT_EQ(dialog->windowTitle(), "Filter Settings");
  auto* layers = qobject_cast<QListWidget*>(dialog->control("List1"));
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers->count(), 16);
  EXPECT_EQ(layers->palette().color(QPalette::Base), QColor(Qt::black));
  EXPECT_EQ(layers->palette().color(QPalette::Text), QColor(255, 255, 192));

  QAction* red = dialog->menuAction("cu8");
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->isEnabled());
  red->trigger();
  auto* colourBox = qobject_cast<QLineEdit*>(dialog->control("Text3"));
  ASSERT_NE(colourBox, nullptr);
  EXPECT_EQ(colourBox->text(), "4:Red");
  EXPECT_EQ(colourBox->palette().color(QPalette::Text), test::ColourOf(makeRgb(255, 0, 0)));
  EXPECT_TRUE(colourBox->isReadOnly());
  EXPECT_EQ(program.filtColour, makeRgb(255, 0, 0));

  const QPoint rowThree = layers->visualItemRect(layers->item(3)).center();
  QTest::mouseClick(layers->viewport(), Qt::LeftButton, Qt::NoModifier, rowThree);
  EXPECT_EQ(qobject_cast<QLineEdit*>(dialog->control("Text1"))->text(), "Layer:3");

  QTest::mouseClick(dialog->control("Command1"), Qt::LeftButton);  // Accept
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(program.filtColour, makeRgb(255, 0, 0));
}

}  // namespace
}  // namespace tav
