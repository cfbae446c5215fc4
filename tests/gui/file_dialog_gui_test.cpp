// The file dialog in the real windows, offscreen: a line saved through the dialog into a
// temporary folder, the drawing closed, the file opened from the dialog's list, the line drawn
// again; folders of the folder list opened by a double click and highlighted by a click.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "database/journal.h"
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

  // The drawings folder holds top.zkd and the folder plans, which holds untitled.zkd.
  std::string plansFolder() {
    const QString plans = drawings.filePath("plans");
    EXPECT_TRUE(QDir().mkpath(plans));
    EXPECT_TRUE(QFile(drawings.filePath("top.zkd")).open(QIODevice::WriteOnly));
    EXPECT_TRUE(QFile(plans + "/untitled.zkd").open(QIODevice::WriteOnly));
    return plans.toStdString();
  }
  // The folder list's line of a folder.
  int folderLine(const std::string& folder) const {
    const std::vector<std::string>& paths = program.frmfile.dirPaths;
    return int(std::find(paths.begin(), paths.end(), folder) - paths.begin());
  }
  std::vector<std::string> listedFiles() const {
    std::vector<std::string> names;
    QListWidget* files = in<QListWidget>("File1");
    for (int i = 0; i < files->count(); ++i) names.push_back(files->item(i)->text().toStdString());
    return names;
  }
};

QPoint LineCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

void ClickLine(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, LineCentre(list, row));
}

// A double click as it reaches a widget: press and release, then the second press, which Qt
// hands over as the double click alone, and its release.
void DoubleClickLine(QListWidget* list, int row) {
  const QPoint at = LineCentre(list, row);
  QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

TEST_F(FileDialogGui, ADoubleClickOnAFolderOpensIt) {
  const std::string plans = plansFolder(), top = program.wkDirDrawing;
  const struct {
    const char* entry;
    const char* button;  // after the folder opened
  } cases[] = {
      {"fil4", "Open"},        // Open Drawing
      {"fil7", "Overwrite?"},  // Save Drawing: the proposed untitled.zkd is listed in plans
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    menu(c.entry);
    ASSERT_TRUE(test::Exposed(&dialog()));
    ASSERT_EQ(listedFiles(), std::vector<std::string>{"top.zkd"});
    QListWidget* folders = in<QListWidget>("Dir1");
    const int line = folderLine(plans);
    ASSERT_LT(line, folders->count());
    DoubleClickLine(folders, line);
    EXPECT_EQ(listedFiles(), std::vector<std::string>{"untitled.zkd"});
    EXPECT_EQ(program.frmfile.folder, plans);
    EXPECT_EQ(folders->item(folders->currentRow())->text().trimmed().toStdString(), "plans") << "the open folder is highlighted";
    EXPECT_EQ(in<QPushButton>("Command1")->text().toStdString(), c.button);
    EXPECT_EQ(program.wkDirDrawing, top) << "opening a folder remembers none";
    QTest::mouseClick(in<QPushButton>("Command2"), Qt::LeftButton);  // Close
    ASSERT_FALSE(dialog().isVisible());
  }
}

// A single click highlights the line clicked and makes the folder the list has open, not the one
// clicked, the remembered one; the list keeps its lines.
TEST_F(FileDialogGui, ASingleClickOnAFolderOnlyHighlightsIt) {
  const std::string plans = plansFolder(), top = program.wkDirDrawing;
  menu("fil4");
  ASSERT_TRUE(test::Exposed(&dialog()));
  QListWidget* folders = in<QListWidget>("Dir1");
  DoubleClickLine(folders, folderLine(plans));
  ASSERT_EQ(program.frmfile.folder, plans);
  const QPersistentModelIndex firstLine = folders->model()->index(0, 0);
  const int parent = folderLine(top);
  ClickLine(folders, parent);
  EXPECT_TRUE(firstLine.isValid()) << "the list was filled again";
  EXPECT_EQ(folders->currentRow(), parent);
  EXPECT_TRUE(folders->item(parent)->isSelected());
  EXPECT_EQ(listedFiles(), std::vector<std::string>{"untitled.zkd"});
  EXPECT_EQ(program.frmfile.folder, plans);
  EXPECT_EQ(program.wkDirDrawing, plans);
}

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
  ASSERT_TRUE(test::Exposed(&dialog()));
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
  ASSERT_TRUE(test::Exposed(&dialog()));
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
  MarkDrawingUnsaved(program);
  for (bool escape : {true, false}) {
    menu("fil14");  // Exit with a change: the question
    ASSERT_TRUE(test::Exposed(&dialog()));
    EXPECT_EQ(dialog().windowTitle(), "Save Changes");
    EXPECT_EQ(in<QPushButton>("Command2")->text(), "End");
    EXPECT_EQ(program.pendingAction, PendingAction::Exit);
    if (escape)
      QTest::keyClick(in<QPushButton>("Command1"), Qt::Key_Escape);
    else
      dialog().close();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(program.pendingAction, PendingAction::None);
    EXPECT_TRUE(window().isVisible());
  }
}

}  // namespace
}  // namespace tav
