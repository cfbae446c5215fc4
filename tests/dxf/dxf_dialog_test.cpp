#include <gtest/gtest.h>

#include <string>

#include "database/journal.h"
#include "files/file_fixture.h"
#include "program/event_registry.h"

namespace tav {
namespace {

// The DXF branches of the file dialog, driven through the window's controls: Utilities > Open DXF
// and Save DXF, a name typed into the dialog and its action button.
struct DxfDialogTest : test::FilesTest {
  FileForm& f = p.frmfile;
  const std::string folder = "/home/user/Documents";

  void act(const std::string& name) {
    f.Text1.text = name;
    ASSERT_TRUE(RaiseEvent(p, "frmfile.Command1", Event::Click));
  }
};

constexpr char kHouse[] =
    "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n2\r\n 11\r\n3\r\n 21\r\n4\r\n  0\r\n"
    "ENDSEC\r\n  0\r\nEOF\r\n";

TEST_F(DxfDialogTest, OpenDxfReplacesTheDrawingWithTheFileNamedInTheDialog) {
  fs.contents[folder + "/house.dxf"] = kHouse;
  ASSERT_TRUE(ClickControl(p, "dd2"));
  EXPECT_EQ(f.caption, "Open DXF");
  EXPECT_TRUE(f.visible);
  act("house.dxf");
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(p.dxfName, "house.dxf");
  EXPECT_EQ(p.drawingName, "house.zkd");
  EXPECT_EQ(p.entType[1], EntityType::Line);
  EXPECT_EQ(p.entX2[1], 36);
  EXPECT_FALSE(DrawingChanged(p));
  EXPECT_NE(p.frmMain.caption.find("house.zkd"), std::string::npos);
  EXPECT_EQ(p.frmMain.focus, "pic1");
}

TEST_F(DxfDialogTest, ARefusedFileShowsItsMessageAndLeavesTheDrawingAndTheDialog) {
  drawLine(10, 10, 100, 10);
  const int count = p.entCount;
  MarkDrawingSaved(p);  // nothing unsaved: the dialog opens at once
  const std::pair<const char*, const char*> cases[] = {
      {"  0\r\nLINE\r\n 10\r\n", "File is damaged!"},
      {"", "File not read!"},
      {"  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLWPOLYLINE\r\n 90\r\n2\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n",
       "Nothing read: 1 entity passed over: LWPOLYLINE 1"},
  };
  for (const auto& [bytes, message] : cases) {
    SCOPED_TRACE(message);
    fs.contents[folder + "/refused.dxf"] = bytes;
    ASSERT_TRUE(ClickControl(p, "dd2"));
    act("refused.dxf");
    EXPECT_EQ(p.frmMain.entry.text, message);
    EXPECT_TRUE(f.visible);
    EXPECT_EQ(p.entCount, count);
    EXPECT_EQ(p.entX2[1], 100);
  }
}

TEST_F(DxfDialogTest, SaveDxfWritesTheSelectionAndReleasesIt) {
  drawLine(12, 24, 120, 24);
  p.entStatus[1] = Status::Sel;
  p.drawingName = "plan.zkd";
  ASSERT_TRUE(ClickControl(p, "dd4"));
  EXPECT_EQ(f.caption, "Save DXF");
  EXPECT_EQ(f.Text1.text, "plan.dxf");

  // A write that fails keeps the selection and the dialog, with the message.
  fs.failWrites = true;
  act("plan.dxf");
  EXPECT_EQ(p.frmMain.entry.text, "File not saved!");
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(p.entStatus[1], Status::Sel);

  fs.failWrites = false;
  act("plan.dxf");
  EXPECT_FALSE(f.visible);
  const std::string& written = fs.contents.at(folder + "/plan.dxf");
  EXPECT_NE(written.find("LINE\r\n  8\r\n1\r\n"), std::string::npos);  // on the working layer, row 1
  EXPECT_NE(written.find(" 11\r\n10\r\n 21\r\n-2\r\n"), std::string::npos);
  EXPECT_EQ(p.entStatus[1], Status::On);
  EXPECT_EQ(p.dxfName, "plan.dxf");
  EXPECT_TRUE(DrawingChanged(p));  // still unsaved as a drawing
}

// Save DXF of layers the file cannot name as the drawing does (case twins, emoji) says once, in
// the entry line, how many it renamed and the first of them; the user's own layer "_" keeps its
// name, the emoji take the next ones. A later Save DXF of layers written as they are says nothing.
TEST_F(DxfDialogTest, SaveDxfSaysWhichNamesItRenamedAndNothingWhenNoneWas) {
  const char* layers[] = {"Двери", "двери", "Σ", "σ", "🚪", "🪟", "_"};
  for (int k = 0; k < 7; ++k) {
    p.layName[2 + k] = layers[k];
    put(1, Status::Sel, 2 + k);
  }
  ASSERT_TRUE(ClickControl(p, "dd4"));
  act("doors.dxf");
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(p.frmMain.entry.text, "Renamed 4 names: двери → двери_2, σ → σ_2, 🚪 → _2, …");
  const std::string& written = fs.contents.at(folder + "/doors.dxf");
  for (const char* entry : {"LAYER\r\n  2\r\n_\r\n", "LAYER\r\n  2\r\n_2\r\n", "LAYER\r\n  2\r\n_3\r\n"})
    EXPECT_NE(written.find(entry), std::string::npos) << entry;
  EXPECT_EQ(written.find("LAYER\r\n  2\r\n__"), std::string::npos);

  p.frmMain.entry.text.clear();
  for (const int slot : {1, 3, 7}) p.entStatus[slot] = Status::Sel;  // Двери, Σ and "_"
  ASSERT_TRUE(ClickControl(p, "dd4"));
  act("kept.dxf");
  EXPECT_FALSE(f.visible);
  EXPECT_TRUE(fs.contents.count(folder + "/kept.dxf"));
  EXPECT_EQ(p.frmMain.entry.text, "");
}

}  // namespace
}  // namespace tav
