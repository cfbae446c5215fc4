// A file named on the command line: opened as the file dialog opens it, or refused with its
// message on an empty untitled drawing; and printed from the command line.
#include <gtest/gtest.h>

#include <string>

#include "database/journal.h"
#include "engine/surface_driver.h"
#include "files/drawing_writer.h"
#include "files/library_files.h"
#include "files/records.h"
#include "mainwindow/main_events.h"
#include "mainwindow/print_start_file.h"
#include "mainwindow/start_file.h"
#include "program/program.h"

namespace tav {
namespace {

constexpr char kPlansFolder[] = "/home/user/plans";
// One line from (0, 0) to (100, 0) on layer 0, and a SPLINE the reader passes over.
constexpr char kDxf[] =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n100\n21\n0\n31\n0\n"
    "0\nSPLINE\n8\n0\n0\nENDSEC\n0\nEOF\n";
// A DXF file whose only entity, a LINE whose start is no number, is passed over.
constexpr char kDxfPassedOver[] = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\nabc\n20\n0\n11\n100\n21\n0\n0\nENDSEC\n0\nEOF\n";

// A started program whose plans folder holds a drawing, an empty drawing, a DXF file, a
// damaged drawing, an associate and a text file.
struct StartFileRig {
  test::SurfaceDriver d;
  Program& p = d.p();

  StartFileRig() {
    d.files.extraFolders = {"/home/user", "/home/user/Documents", kPlansFolder};
    frmMain::Form_Load(p);
    d.files.contents[std::string(kPlansFolder) + "/site.zkd"] = drawingOfOneLine();
    d.files.contents[std::string(kPlansFolder) + "/empty.zkd"] = drawingOf([](Program&) {});
    d.files.contents[std::string(kPlansFolder) + "/House.DXF"] = kDxf;
    d.files.contents[std::string(kPlansFolder) + "/bad.zkd"] = "bad";
    d.files.contents[std::string(kPlansFolder) + "/door.zka"] = associateDoor();
    d.files.contents[std::string(kPlansFolder) + "/notes.txt"] = "text";
    d.files.contents[std::string(kPlansFolder) + "/passed.dxf"] = kDxfPassedOver;
    d.files.contents[std::string(kPlansFolder) + "/full.zkd"] = drawingOfMoreThanTheTableHolds();
  }

  // The bytes of a drawing made on a program of its own.
  template <typename Make>
  static std::string drawingOf(Make make) {
    test::SurfaceDriver other;
    frmMain::Form_Load(other.p());
    make(other.p());
    EXPECT_EQ(WriteDrawingFile(other.p(), "/d.zkd", DrawingSaveMode::Whole), FileResult::Done);
    return other.files.contents["/d.zkd"];
  }
  static std::string drawingOfOneLine() {
    return drawingOf([](Program& q) {
      const int i = q.entCount++;
      q.entType[i] = EntityType::Line;
      q.entStatus[i] = Status::On;
      q.entX2[i] = 100;
      q.entColour[i] = makeRgb(0, 0, 255);
    });
  }
  // A drawing of one line more than the table has slots for entities.
  static std::string drawingOfMoreThanTheTableHolds() {
    std::string bytes = drawingOfOneLine();
    EntityRecord line;
    line.type = EntityType::Line, line.x2 = 100;
    std::string one;
    EncodeRecord(one, line, kEntityLayout);
    for (int i = 0; i < kEntitySlots; ++i) bytes += one;
    return bytes;
  }
  static std::string associateDoor() {
    test::SurfaceDriver other;
    frmMain::Form_Load(other.p());
    Program& q = other.p();
    const int i = q.entCount++;
    q.entType[i] = EntityType::MemberLine;
    q.entStatus[i] = Status::Out;
    q.entAssoc[i] = "door";
    q.entX2[i] = 36;
    EXPECT_EQ(WriteAssociateFile(q, "/door.zka", "door"), FileResult::Done);
    return other.files.contents["/door.zka"];
  }
};

std::string folderOf(const std::string& name) { return std::string(kPlansFolder) + "/" + name; }

struct StartFileTest : ::testing::Test, StartFileRig {};

TEST_F(StartFileTest, ADrawingOrADxfFileOpensAndTheCaptionNamesIt) {
  struct Case {
    std::string name, caption, note;
    std::string DrawingSettings::*folder;
    int entCount;
    float lineEnd;
  } cases[] = {
      {"site.zkd", "Drawing Name: site.zkd ", "", &DrawingSettings::wkDirDrawing, 2, 100},
      // Inches become drawing units, and the file's layer gets its name record.
      {"House.DXF", "Drawing Name: House.zkd ", "Passed over 1 entity: SPLINE 1", &DrawingSettings::wkDirDxf, 3,
       1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFileRig t;
    Program& q = t.p;
    EXPECT_TRUE(OpenStartFile(q, folderOf(c.name)));
    EXPECT_NE(q.frmMain.caption.find(c.caption), std::string::npos) << q.frmMain.caption;
    EXPECT_EQ(q.entCount, c.entCount);
    EXPECT_EQ(q.entX2[1], c.lineEnd);
    EXPECT_EQ(q.frmMain.entry.text, c.note);
    EXPECT_EQ(q.*c.folder, kPlansFolder) << "the type's remembered folder";
    EXPECT_FALSE(q.frmfile.visible);
    EXPECT_FALSE(DrawingChanged(q)) << "a drawing just opened has nothing unsaved";
  }
}

TEST_F(StartFileTest, AFileNotOpenedLeavesTheEmptyUntitledDrawingWithItsMessage) {
  struct Case {
    std::string path, message;
  } cases[] = {
      {folderOf("gone.zkd"), "File not read!"},
      {folderOf("bad.zkd"), "File is damaged!"},
      {folderOf("notes.txt"), "File not read!"},
      {folderOf(".zkd"), "File not read!"},
      {"/nowhere/site.zkd", "File not read!"},  // a folder that does not exist reads nothing else
      {folderOf(""), "File not read!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    StartFileRig t;
    Program& q = t.p;
    const std::string drawingFolder = q.wkDirDrawing;
    EXPECT_FALSE(OpenStartFile(q, c.path));
    EXPECT_EQ(q.frmMain.entry.text, c.message);
    EXPECT_EQ(q.drawingName, "untitled.zkd");
    EXPECT_EQ(q.entCount, 1);
    EXPECT_FALSE(q.frmfile.visible) << "no dialog is left open";
    EXPECT_EQ(q.frmMain.focus, "pic1");
    if (c.path.rfind("/nowhere", 0) == 0) {
      EXPECT_EQ(q.wkDirDrawing, drawingFolder);
    }
  }
}

// Any other file in the other folder of the same name is never read in its place.
TEST_F(StartFileTest, ANameInAFolderThatCannotBeShownReadsNothingElse) {
  d.files.contents[std::string(kPlansFolder) + "/lost.zkd"] = drawingOfOneLine();
  p.wkDirDrawing = kPlansFolder;
  EXPECT_FALSE(OpenStartFile(p, "/gone/lost.zkd"));
  EXPECT_EQ(p.entCount, 1);
}

TEST_F(StartFileTest, AnAssociateFileOpensIntoTheUntitledDrawingReadyToPlace) {
  EXPECT_TRUE(OpenStartFile(p, folderOf("door.zka")));
  EXPECT_EQ(p.drawingName, "untitled.zkd");
  EXPECT_EQ(p.funcName, "Place Associate");
  EXPECT_EQ(p.stepNo, 1);
  EXPECT_EQ(p.assocCurrent, "door");
  EXPECT_EQ(p.wkDirAssoc, kPlansFolder);
}

TEST_F(StartFileTest, ASecondNameIsNotOpened) {
  OpenCommandLineFiles(p, folderOf("site.zkd"), {"other.zkd"});
  EXPECT_EQ(p.drawingName, "site.zkd");
  EXPECT_EQ(p.frmMain.entry.text, "Only one drawing at a time: other.zkd not opened.");
  // After what the open said, when it said anything.
  StartFileRig t;
  OpenCommandLineFiles(t.p, folderOf("gone.zkd"), {"b.zkd", "c.zkd"});
  EXPECT_EQ(t.p.frmMain.entry.text,
            "File not read!  Only one drawing at a time: b.zkd not opened.  Only one drawing at a time: c.zkd "
            "not opened.");
}

// Printing from the command line on the recording printer (a Letter page).
TEST_F(StartFileTest, PrintingAFileFromTheCommandLine) {
  // The line is 100 units long (the DXF file's 1200): at the fitted 1:1.041667 it spans the
  // page's 8.5 inches less 0.5, 11520 twips; at 1:48, 100 / 12 / 48 inches, 250 twips.
  struct Case {
    std::string what, name, scale;
    bool writes;
    int status, documents;
    std::string message, notes;
    float twips;
    std::string unread = "";
  } cases[] = {
      {"a drawing at the fitted scale", "site.zkd", "", true, 0, 1, "", "", 11520},
      {"a DXF file: its note apart", "House.DXF", "", true, 0, 1, "", "Passed over 1 entity: SPLINE 1", 11520},
      {"at a larger scale", "site.zkd", "48", true, 0, 1, "", "", 250},
      {"at the fitted scale typed", "site.zkd", "1.041667", true, 0, 1, "", "", 11520},
      {"below the fitted scale", "site.zkd", "1.04", true, 1, 0, "Scale 1:1.04 is smaller than the fitted 1:1.041667.",
       "", 0},
      {"a file not read", "gone.zkd", "", true, 1, 0, "File not read!", "", 0, "No such file or directory"},
      {"a file of another type", "notes.txt", "", true, 1, 0, "File not read!", "", 0, "not a drawing or DXF file"},
      {"a damaged drawing", "bad.zkd", "", true, 1, 0, "File is damaged!", "", 0, "damaged"},
      // Read, but refused for what it holds: no reason why it was not read.
      {"a DXF file of nothing but what is passed over", "passed.dxf", "", true, 1, 0,
       "Nothing read: 1 entity passed over: LINE 1", "", 0},
      {"a drawing of more than the table holds", "full.zkd", "", true, 1, 0, "You are out of memory! Save and exit now.",
       "", 0},
      {"nothing to print", "empty.zkd", "", true, 1, 0, "Nothing selected!", "", 0},
      {"a page not written", "site.zkd", "", false, 1, 1, "File not saved!", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartFileRig t;
    t.d.printer.writes = c.writes;
    const CommandLinePrint printed = PrintStartFile(t.p, folderOf(c.name), c.scale);
    EXPECT_EQ(printed.status, c.status);
    EXPECT_EQ(printed.message, c.message);
    EXPECT_EQ(printed.notes, c.notes);
    EXPECT_EQ(printed.unread, c.unread);
    EXPECT_EQ(t.d.printer.documents, c.documents);
    if (c.status == 0) {
      ASSERT_EQ(t.d.printer.lines.size(), 1u);
      const auto& line = t.d.printer.lines[0];
      EXPECT_NEAR(line.x2 - line.x1, c.twips, 1);
    }
  }
}

}  // namespace
}  // namespace tav
