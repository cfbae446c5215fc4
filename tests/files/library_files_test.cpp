/*
 * Writes hatch, multiple-line style and associate libraries to the in-memory file system and reads
 * them back. The tests check the bytes written, that a read appends its rows after those already
 * in memory, and the results for damaged, oversized, missing and failed files. Each writer is
 * given the name of the entry to write. LibraryWriters runs the same checks over all three writers
 * through a table of function pointers and member pointers.
 */
#include <gtest/gtest.h>

#include <string>

#include "database/journal.h"
#include "files/file_fixture.h"
#include "files/library_files.h"

namespace tav {
namespace {

struct LibraryFilesTest : test::FilesTest {
  // Appends one hatch row named `name` to the next free row, with fixed type and angle so that a
  // read-back can be compared.
  void hatchRow(const std::string& name, float x1) {
    const int row = p.htCount++;
    p.htName[row] = name;
    p.htX1[row] = x1;
    p.htType[row] = EntityType::Line;
    p.htAngle2[row] = 0.5;
  }
};

TEST_F(LibraryFilesTest, AHatchIsWrittenRecordByRecordAndReadBackAfterTheRowsInMemory) {
  hatchRow("brick", 1);
  hatchRow("stone", 2);
  hatchRow("brick", 3);
  hatchRow("brick", 4);
  // Only the three rows named "brick" are written, in their order in memory; the "stone" row is
  // skipped.
  ASSERT_EQ(WriteHatchFile(p, "/home/user/brick.zkh", "brick"), FileResult::Done);
  const std::string bytes = fs.contents.at("/home/user/brick.zkh");
  ASSERT_EQ(bytes.size(), 225u);
  // Each record is 75 bytes (225 / 3). At offset 68 each holds the name as a two-byte
  // little-endian count of 5 followed by its bytes.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(bytes.substr(r * 75 + 68, 7), std::string("\x05\x00" "brick", 7)) << r;

  ASSERT_EQ(ReadHatchFile(p, "/home/user/brick.zkh"), FileResult::Done);
  // The read appends after the four rows already present: rows 4 to 6, in file order, so the last
  // one carries X1 = 4.
  ASSERT_EQ(p.htCount, 7);
  for (int row = 4; row < 7; ++row) {
    EXPECT_EQ(p.htName[row], "brick");
    EXPECT_EQ(p.htAngle2[row], 0.5);
  }
  EXPECT_EQ(p.htX1[6], 4.0f);
}

TEST_F(LibraryFilesTest, AMultipleLineStyleGoesToItsFileAndBack) {
  p.mlCount = 3;
  const char* names[] = {"wall", "??????", "wall"};
  for (int row = 0; row < 3; ++row) {
    p.mlName[row] = names[row];
    p.mlOffset[row] = float(row) - 1.5f;
    p.mlColour[row] = makeRgb(row, 2, 3);
    p.mlStyle[row] = std::int16_t(row);
  }
  // Rows 0 and 2 are named "wall", so two rows of 28 bytes plus the four name bytes are written.
  ASSERT_EQ(WriteMultiLineFile(p, "/home/user/wall.zkm", "wall"), FileResult::Done);
  EXPECT_EQ(fs.contents.at("/home/user/wall.zkm").size(), 2u * (28 + 4));
  ASSERT_EQ(ReadMultiLineFile(p, "/home/user/wall.zkm"), FileResult::Done);
  // The two rows land at rows 3 and 4. Row 4 is the old row 2: offset 2 - 1.5 = 0.5, colour (2, 2,
  // 3), style 2.
  ASSERT_EQ(p.mlCount, 5);
  EXPECT_EQ(p.mlOffset[4], 0.5f);
  EXPECT_EQ(p.mlColour[4], makeRgb(2, 2, 3));
  EXPECT_EQ(p.mlStyle[4], 2);
  EXPECT_EQ(p.mlName[3], "wall");
}

// A hatch's and a style's name and an associate member's text in any script, a literal code
// among them, come back from their files as they were.
TEST_F(LibraryFilesTest, NamesAndTextsInAnyScriptComeBack) {
  const std::string name = "\xD0\x9A\xD0\xB8\xD1\x80\xD0\xBF\xD0\xB8\xD1\x87 \xE7\xA0\x96 \xF0\x9F\xA7\xB1";  // Кирпич 砖 🧱
  const std::string text = "\xCE\xA0\xCF\x8C\xCF\x81\xCF\x84\xCE\xB1 \\U+0416 \xE9\x97\xA8";  // Πόρτα \U+0416 门
  hatchRow(name, 1);
  p.mlName[0] = name;
  p.mlCount = 1;
  const int member = put(16, Status::Out);
  p.entText[member] = text;
  p.entFont[member] = name;
  p.entAssoc[member] = "door";
  ASSERT_EQ(WriteHatchFile(p, "/home/user/h.zkh", name), FileResult::Done);
  ASSERT_EQ(WriteMultiLineFile(p, "/home/user/m.zkm", name), FileResult::Done);
  ASSERT_EQ(WriteAssociateFile(p, "/home/user/door.zka", "door"), FileResult::Done);

  // Reloading the form clears the drawing, so the associate member read back lands in slot 1.
  frmMain::Form_Load(p);
  p.htCount = p.mlCount = 0;
  ASSERT_EQ(ReadHatchFile(p, "/home/user/h.zkh"), FileResult::Done);
  ASSERT_EQ(ReadMultiLineFile(p, "/home/user/m.zkm"), FileResult::Done);
  ASSERT_EQ(ReadAssociateFile(p, "/home/user/door.zka", "door"), FileResult::Done);
  EXPECT_EQ(p.htName[0], name);
  EXPECT_EQ(p.mlName[0], name);
  EXPECT_EQ(p.entText[1], text);
  EXPECT_EQ(p.entFont[1], name);
}

TEST_F(LibraryFilesTest, AnAssociatesMembersAreHiddenNamedAfterTheFileAndMarkTheirLayers) {
  const int a = put(11, Status::Out, 4);
  const int b = put(16, Status::Out, 6);
  // A third entity on layer 9 belongs to no associate, so its layer must stay unmarked after the
  // read.
  put(1, Status::On, 9);
  p.entAssoc[a] = p.entAssoc[b] = "door";
  ASSERT_EQ(WriteAssociateFile(p, "/home/user/door.old.zka", "door"), FileResult::Done);

  frmMain::Form_Load(p);
  ASSERT_EQ(ReadAssociateFile(p, "/home/user/door.old.zka", "door"), FileResult::Done);
  ASSERT_EQ(p.entCount, 3);
  for (int slot : {1, 2}) {
    EXPECT_EQ(p.entStatus[slot], Status::Out);
    EXPECT_EQ(p.entAssoc[slot], "door");
  }
  EXPECT_EQ(p.entType[2], EntityType::MemberText);
  // The read marks layers 4 and 6 as used because its members lie on them; layer 9 keeps "No :".
  EXPECT_EQ(p.layUsed[4], "Yes:");
  EXPECT_EQ(p.layUsed[6], "Yes:");
  EXPECT_EQ(p.layUsed[9], "No :");
  EXPECT_TRUE(DrawingChanged(p));
}

TEST_F(LibraryFilesTest, AFileThatDoesNotFitOrIsDamagedAddsNothing) {
  hatchRow("a", 1);
  p.htCurrent = "a";
  ASSERT_EQ(WriteHatchFile(p, "/home/user/a.zkh", "a"), FileResult::Done);
  const std::string one = fs.contents.at("/home/user/a.zkh");
  struct Case {
    const char* what;
    std::string bytes;
    int htCount;
    FileResult result;
  };
  // htCount 999 leaves one free row (the cases' own labels say so). The "infinite" case overwrites
  // eight bytes at offset 44 of a record with the bytes of an infinite value.
  const Case cases[] = {
      {"empty", "", 1, FileResult::Damaged},
      {"cut short", one + one.substr(0, 40), 1, FileResult::Damaged},
      {"infinite", one.substr(0, 44) + std::string("\x00\x00\x00\x00\x00\x00\xf0\x7f", 8) + one.substr(52), 1,
       FileResult::Damaged},
      {"two rows into one free row", one + one, 999, FileResult::TooMany},
      {"one row into one free row", one, 999, FileResult::Done},
  };
  for (const Case& c : cases) {
    fs.contents["/home/user/t.zkh"] = c.bytes;
    p.htCount = c.htCount;
    EXPECT_EQ(ReadHatchFile(p, "/home/user/t.zkh"), c.result) << c.what;
    // The count grows by exactly one only when the read succeeds, since every readable case holds
    // one row; a refused read adds nothing.
    EXPECT_EQ(p.htCount, c.htCount + (c.result == FileResult::Done ? 1 : 0)) << c.what;
  }
  // A path with no file gives NotRead rather than Damaged.
  EXPECT_EQ(ReadMultiLineFile(p, "/home/user/none.zkm"), FileResult::NotRead);
}

// A library's writer and what it writes to: its current name, and one entry of two in memory.
struct LibraryWrite {
  const char* library;
  // Each of the three writers takes the program, the path and the name of the entry to write.
  FileResult (*write)(Program&, const std::string&, const std::string&);
  // A member pointer to the library's current-entry name, so one loop can set and check it for any
  // library.
  std::string Program::*current;
  const char* file;
  // Hatch: 68 + 2 + 1 = 71 bytes for the name "a". Multiple lines: 28 + 1 = 29 bytes.
  std::size_t bytes;  // the file of the entry "a"
};

struct LibraryWriters : LibraryFilesTest {
  // Two entries "a" and "b" in each library, one row or member each.
  LibraryWriters() {
    hatchRow("a", 1);
    hatchRow("b", 2);
    p.mlName[0] = "a";
    p.mlName[1] = "b";
    p.mlCount = 2;
    // One associate member per name, each put into the next slot; "a" takes slot 1.
    for (const char* name : {"a", "b"}) p.entAssoc[put(11, Status::Out)] = name;
  }
  static constexpr LibraryWrite kWriters[] = {
      {"hatch", WriteHatchFile, &Program::htCurrent, "/home/user/a.zkh", 71},
      {"multiple lines", WriteMultiLineFile, &Program::mlCurrent, "/home/user/a.zkm", 29},
      {"associate", WriteAssociateFile, &Program::assocCurrent, "/home/user/a.zka", 90},
  };
};

// The entry written is the one given, whatever is current; the writer changes nothing in memory:
// the entry current, the entry written among them, and the step of the function in progress stay,
// so a Place or a Create under way goes on with its own entry.
TEST_F(LibraryWriters, WriteTheEntryGivenAndLeaveTheCurrentNameAndTheStepAlone) {
  for (const LibraryWrite& w : kWriters) {
    // The current entry is "b" first, then "a", and "a" is written each time.
    for (const char* current : {"b", "a"}) {
      SCOPED_TRACE(std::string(w.library) + ", " + current + " current");
      fs.contents.erase(w.file);
      p.*w.current = current;
      p.stepNo = 1;
      ASSERT_EQ(w.write(p, w.file, "a"), FileResult::Done);
      EXPECT_EQ(fs.contents.at(w.file).size(), w.bytes);
      EXPECT_EQ(p.*w.current, current);
      EXPECT_EQ(p.stepNo, 1);
    }
  }
}

// An entry with no row (removed, never there, or none) writes nothing and replaces no file.
TEST_F(LibraryWriters, AnEntryWithNoRowWritesNothingAndKeepsTheOldFile) {
  // Renaming the "a" rows, and the member in slot 1, leaves "a" with no row in any of the three
  // libraries.
  p.htName[0] = p.mlName[0] = "??????";
  p.entAssoc[1] = "??????";
  for (const LibraryWrite& w : kWriters) {
    // "a" has been removed, "c" never existed, and the last two names are checked as well. None of
    // them has a row.
    for (const char* entry : {"a", "c", "??????", ""}) {
      SCOPED_TRACE(std::string(w.library) + " \"" + entry + "\"");
      fs.contents[w.file] = "old";
      p.*w.current = entry;
      p.stepNo = 1;
      EXPECT_EQ(w.write(p, w.file, entry), FileResult::NothingToSave);
      EXPECT_EQ(fs.contents.at(w.file), "old");
      EXPECT_EQ(p.*w.current, entry);
      EXPECT_EQ(p.stepNo, 1);
    }
  }
}

TEST_F(LibraryFilesTest, AFailedWriteKeepsTheCurrentItemForAnotherTry) {
  hatchRow("brick", 1);
  p.htCurrent = "brick";
  // With writes failing, the writer reports NotSaved, creates no file and leaves htCurrent as it
  // was.
  fs.failWrites = true;
  EXPECT_EQ(WriteHatchFile(p, "/home/user/brick.zkh", "brick"), FileResult::NotSaved);
  EXPECT_EQ(p.htCurrent, "brick");
  EXPECT_FALSE(fs.contents.count("/home/user/brick.zkh"));
}

}  // namespace
}  // namespace tav
