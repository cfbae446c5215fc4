// An associate in the real windows, offscreen: two lines are drawn and window-selected, made an
// associate from the Associates menu with a typed name, chosen in the Selection List and placed
// twice; both copies are drawn where their entities lie.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <string>

#include "window_fixture.h"

namespace tav {
namespace {

struct AssociateGui : test::WindowTest {
  void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(surface(), at);
    QTest::mouseClick(surface(), button, Qt::NoModifier, at);
  }
  void palette(const char* button) { QTest::mouseClick(window().control(button), Qt::LeftButton); }
};

TEST_F(AssociateGui, AnAssociateOfTwoLinesPlacedTwiceIsDrawnAtBothPlaces) {
  palette("Command1");  // "LI": an L of two lines
  click({60, 80});
  click({200, 80});
  click({200, 160});
  click({200, 200}, Qt::RightButton);
  ASSERT_EQ(program.entCount, 3);

  palette("Command19");  // "WS": a window round both
  click({40, 60});
  click({240, 190});
  click({300, 300}, Qt::RightButton);

  menu("ass7");  // Associates > Create
  // The name, typed as the keyboard gives it: the first key opens the entry line.
  for (char key : std::string("Door\r")) {
    QTest::keyPress(QApplication::focusWidget(), key);
    QTest::keyRelease(QApplication::focusWidget(), key);
  }
  click({60, 80});  // the reference point
  ASSERT_EQ(program.entCount, 5);
  EXPECT_EQ(program.entAssoc[3], "Door");

  auto* list = qobject_cast<QListWidget*>(window().control("List1"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Door");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(program.funcName, "Place Associate");

  ASSERT_GE(surface()->width(), 420);
  ASSERT_GE(surface()->height(), 300);
  click({260, 40});   // places
  click({250, 250});  // only brings the preview back
  click({60, 200});   // places again
  ASSERT_EQ(program.entCount, 9);
  for (int i = 5; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(program.entType[i], EntityType::Line);
    EXPECT_EQ(linePixels(i), 9);
  }
  surface()->grab().save(QString(TAVOLIN_BUILD_DIR) + "/associate_gui.png");
}

}  // namespace
}  // namespace tav
