// The file dialog in the real windows, offscreen: a line saved through the dialog into a
// temporary folder, the drawing closed, the file opened from the dialog's list, the line drawn
// again.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace tav {
namespace {

struct FileDialogGui : test::WindowTest {
  QTemporaryDir drawings;

  void SetUp() override {
    WindowTest::SetUp();
    program.wkDirDrawing = drawings.path().toStdString();
    program.wkDriveDrawing = platform.files.volumeOf(program.wkDirDrawing);
  }
};

TEST_F(FileDialogGui, ALineSavedClosedAndOpenedAgainIsDrawnAgain) {
  DrawingSurface* surface = this->surface();
  QTest::mouseClick(window().control("Command1"), Qt::LeftButton);  // "LI"
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 80));
  QTest::mouseMove(surface, QPoint(320, 80));
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(320, 80));
  QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
  ASSERT_EQ(program.entCount, 2);
  const float x1 = program.entX1[1], x2 = program.entX2[1];

  menu("fil7");  // Save Drawing
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
  EXPECT_EQ(dialog().windowTitle(), "Save File");
  QLineEdit* name = in<QLineEdit>("Text1");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "untitled.zkd");
  QTest::mouseClick(name, Qt::LeftButton);  // a click empties the name box
  EXPECT_EQ(name->text(), "");
  QTest::keyClicks(name, "pl:an");  // the colon is dropped
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(name->text(), "plan.zkd");
  QTest::mouseClick(in<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_FALSE(dialog().isVisible());
  EXPECT_TRUE(QFile::exists(drawings.filePath("plan.zkd")));
  EXPECT_EQ(program.drawingName, "plan.zkd");

  menu("fil5");  // Close: nothing unsaved, so at once
  EXPECT_EQ(program.entCount, 1);
  EXPECT_EQ(linePixels(1), 0);

  menu("fil4");  // Open Drawing
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
  EXPECT_EQ(dialog().windowTitle(), "Open Drawing");
  QListWidget* files = in<QListWidget>("File1");
  ASSERT_NE(files, nullptr);
  const QList<QListWidgetItem*> found = files->findItems("plan.zkd", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, files->visualItemRect(found[0]).center());
  EXPECT_EQ(name->text(), "plan.zkd");
  QTest::mouseClick(in<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_FALSE(dialog().isVisible());
  ASSERT_EQ(program.entCount, 2);
  EXPECT_EQ(program.entX1[1], x1);
  EXPECT_EQ(program.entX2[1], x2);
  EXPECT_EQ(linePixels(1), 9);
  EXPECT_NE(window().windowTitle().toStdString().find("Drawing Name: plan.zkd "), std::string::npos);
}

TEST_F(FileDialogGui, EscapeAndTheCloseBoxLeaveTheSaveChangesQuestionWithNothingPending) {
  const int slot = program.entCount++;
  program.entType[slot] = EntityType::Line;
  program.entStatus[slot] = Status::On;
  for (bool escape : {true, false}) {
    menu("fil14");  // Exit with a change: the question
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog()));
    EXPECT_EQ(dialog().windowTitle(), "Save Changes");
    EXPECT_EQ(in<QPushButton>("Command2")->text(), "End");
    EXPECT_EQ(program.pendingAction, 1);
    if (escape)
      QTest::keyClick(in<QPushButton>("Command1"), Qt::Key_Escape);
    else
      dialog().close();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(program.pendingAction, 0);
    EXPECT_TRUE(window().isVisible());
  }
}

}  // namespace
}  // namespace tav
