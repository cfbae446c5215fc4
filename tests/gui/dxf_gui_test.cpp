// DXF exchange in the real windows, offscreen: a DXF file opened through Utilities > Open DXF is
// fitted to the surface and drawn; the same line saved again through Save DXF makes a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace tav {
namespace {

struct DxfGui : test::WindowTest {
  QTemporaryDir folder;

  void SetUp() override {
    WindowTest::SetUp();
    program.wkDirDxf = folder.path().toStdString();
    program.wkDriveDxf = platform.files.volumeOf(program.wkDirDxf);
  }
  // Opens the dialog from the menu entry, takes a name (an open mode from the file list, a save
  // mode typed into the name box) and presses the action button.
  void throughDialog(const char* entry, const char* name) {
    window().menuAction(entry)->trigger();
    ASSERT_TRUE(test::Exposed(&dialog()));
    if (program.frmfile.Command1.caption == "Open") {
      QListWidget* files = in<QListWidget>("File1");
      ASSERT_NE(files, nullptr);
      const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, files->visualItemRect(found[0]).center());
    } else {
      QLineEdit* box = in<QLineEdit>("Text1");
      ASSERT_NE(box, nullptr);
      QTest::mouseClick(box, Qt::LeftButton);  // a click empties the name box
      QTest::keyClicks(box, name);
    }
    QTest::mouseClick(in<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(dialog().isVisible());
  }
};

TEST_F(DxfGui, AnOpenedDxfLineIsFittedAndDrawnAndSavesAgain) {
  // A red line from (0, 0) to (10, 5) inches.
  QFile file(folder.filePath("house.dxf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 62\r\n4\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n10\r\n"
      " 21\r\n5\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
  file.close();

  throughDialog("dd2", "house.dxf");
  ASSERT_EQ(program.entType[1], EntityType::Line);
  EXPECT_EQ(program.drawingName, "house.zkd");
  const auto [a, b] = whereTheDrawingSays(1);
  EXPECT_GT(b.x() - a.x(), surface()->width() * 0.8);  // fitted: the line spans the surface
  EXPECT_GE(alongSegment(a, b, test::ColourOf(program.entColour[1])), 8);

  program.entStatus[1] = Status::Sel;
  throughDialog("dd4", "copy");
  EXPECT_TRUE(QFile::exists(folder.filePath("copy.dxf")));
  EXPECT_EQ(program.entStatus[1], Status::On);
}

}  // namespace
}  // namespace tav
