/*
 * Drives the file dialog through the same handlers the window calls: typing into the name box,
 * clicking listed files, opening folders and drives, and pressing the command buttons. It then
 * checks the name shown, the command button's caption, the focus, whether the dialog is visible
 * and the folder each file type remembers. The fixture's helpers follow the window's order of
 * events, so each test reads as a user's steps. Each test starts from the dialog as a main-menu
 * click handler or SetUpFileDialog sets it up.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/file_actions.h"
#include "files/file_dialog.h"
#include "files/file_fixture.h"
#include "files/file_form.h"
#include "mainwindow/file_menu.h"

namespace tav {
namespace {

// The folder the dialog shows first on the fixture's file system, as the save test below confirms
// through f.folder.
constexpr char kDocs[] = "/home/user/Documents";

struct FileDialogTest : test::FilesTest {
  // Shorthand for the dialog's form inside the program, so the tests can read and set its controls
  // directly.
  FileForm& f = p.frmfile;

  // Types into the name box as the keyboard does: each key through the key handler, which may
  // replace or drop it; Enter is 13.
  void type(const std::string& keys) {
    for (char c : keys) {
      // Goes through unsigned char so that a byte of 0x80 or above reaches the handler as 128 to
      // 255, not as a negative key.
      int key = static_cast<unsigned char>(c);
      // The handler takes the key by reference. Zero means dropped, and a changed value is what
      // the box gets, so a comma arrives as a full stop.
      frmfile::Text1_KeyPress(p, key);
      // Backspace (8) is applied here, as the text box would apply it after the handler lets it
      // through.
      if (key == 8 && !f.Text1.text.empty()) f.Text1.text.pop_back();
      else if (key != 0) f.Text1.text += char(key);
    }
  }
  // Clicks a listed file.
  void pick(const std::string& name) {
    const auto it = std::find(f.File1.items.begin(), f.File1.items.end(), name);
    ASSERT_NE(it, f.File1.items.end()) << name;
    f.focus = "File1";
    // The file list gets focus before the click, the order the window delivers them in.
    frmfile::File1_GotFocus(p);
    // The clicked row is the name's position in the list, found above.
    f.File1.listIndex = int(it - f.File1.items.begin());
    frmfile::File1_Click(p);
  }
  // Opens a folder in the folder list by its path.
  void openFolder(const std::string& path) {
    const auto it = std::find(f.dirPaths.begin(), f.dirPaths.end(), path);
    ASSERT_NE(it, f.dirPaths.end()) << path;
    // dirPaths runs parallel to Dir1.items, so the path's position is the row to select.
    f.Dir1.listIndex = int(it - f.dirPaths.begin());
    frmfile::Dir1_Change(p);
  }
};

TEST_F(FileDialogTest, EnterShowsTheWholeNameTheSaveWritesAndWarnsWhenItIsListed) {
  fs.contents[std::string(kDocs) + "/plan.zkd"] = "x";
  fs.contents[std::string(kDocs) + "/plan.v2.zkd"] = "x";
  struct Case {
    FileMode mode;
    std::string keys;
    std::string name;
    std::string button;
  };
  // Each case starts from an emptied box. The Enter results show that a missing extension is
  // added, an extension in any letter case is kept, and the listed-name check compares with letter
  // case, so Plan.zkd does not match plan.zkd.
  const Case cases[] = {
      {FileMode::SaveFile, "plan.old.zkd\r", "plan.old.zkd", "Save"},  // the name is kept whole
      {FileMode::SaveFile, "plan.v2\r", "plan.v2.zkd", "Overwrite?"},
      {FileMode::SaveFile, "plan.ZKD\r", "plan.ZKD", "Save"},  // the extension in any letter case
      {FileMode::SaveFile, "plan\r", "plan.zkd", "Overwrite?"},
      {FileMode::SaveFile, "Plan\r", "Plan.zkd", "Save"},  // the comparison keeps letter case
      {FileMode::SaveFile, "a,b", "a.b", "Save"},          // a comma becomes a full stop
      {FileMode::SaveFile, "a,b\r", "a.b.zkd", "Save"},
      {FileMode::SaveFile, "a:b\\c/d\r", "abcd.zkd", "Save"},  // other keys are dropped
      {FileMode::SaveFile, "my plan_2-x\r", "my plan_2-x.zkd", "Save"},
      {FileMode::SaveFile, "abc\b\bd\r", "ad.zkd", "Save"},
      {FileMode::SaveHatch, ".zkh\r", ".zkh", "Save"},  // empty less its extension: the save refuses it
      {FileMode::SaveFile, "\r", "", "Save"},           // an empty box: nothing
  };
  for (const Case& c : cases) {
    SetUpFileDialog(p, c.mode);
    frmfile::Text1_Click(p);  // empties the box and reads "Save"
    type(c.keys);
    // Without Enter ("a,b") no extension is added, and with it ".b" is not taken for one: a.b.zkd.
    EXPECT_EQ(f.Text1.text, c.name) << c.keys;
    EXPECT_EQ(f.Command1.caption, c.button) << c.keys;
  }
}

TEST_F(FileDialogTest, ASaveWarnsAtOnceWhenTheProposedNameIsListed) {
  fs.contents[std::string(kDocs) + "/untitled.zkd"] = "x";
  // The Save File menu item proposes untitled.zkd, and since that name is listed the button
  // already reads "Overwrite?" before anything is typed.
  frmMain::fil7_Click(p);
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(f.caption, "Save File");
  EXPECT_EQ(f.Text1.text, "untitled.zkd");
  EXPECT_EQ(f.Command1.caption, "Overwrite?");
  EXPECT_EQ(f.Command2.caption, "Close");
  EXPECT_EQ(f.Text2.text, "Tavolin Drawing    *.zkd");
  EXPECT_EQ(f.focus, "Command1");
  EXPECT_EQ(f.folder, kDocs);

  // One click saves, "Overwrite?" or not.
  frmfile::Command1_Click(p);
  EXPECT_FALSE(f.visible);
  // The one-byte placeholder file has been replaced by the saved drawing.
  EXPECT_EQ(fs.contents.at(std::string(kDocs) + "/untitled.zkd").size(), 100u);
}

TEST_F(FileDialogTest, AClickedFileFillsTheNameBoxWithoutAWarning) {
  fs.contents[std::string(kDocs) + "/a.zkd"] = "x";
  frmMain::fil7_Click(p);
  ASSERT_EQ(f.Command1.caption, "Save");
  pick("a.zkd");
  EXPECT_EQ(f.Text1.text, "a.zkd");
  EXPECT_EQ(f.Command1.caption, "Save");
  EXPECT_EQ(f.focus, "Command1");
}

TEST_F(FileDialogTest, AnotherFolderFirstReadsSaveThenWarnsForANameListedThere) {
  fs.contents["/home/user/Documents/plans/untitled.zkd"] = "x";
  fs.contents["/home/user/Documents/untitled.zkd"] = "x";
  frmMain::fil7_Click(p);
  ASSERT_EQ(f.Command1.caption, "Overwrite?");
  // Moving up to a folder where untitled.zkd is not listed turns the warning back into "Save".
  openFolder("/home/user");
  EXPECT_EQ(f.Command1.caption, "Save");
  EXPECT_EQ(f.folder, "/home/user");
  // The open folder's row shows its last name indented by four spaces.
  EXPECT_EQ(f.Dir1.items[f.Dir1.listIndex], "    user");
  openFolder("/home/user/Documents");
  openFolder("/home/user/Documents/plans");
  EXPECT_EQ(f.Command1.caption, "Overwrite?");
  EXPECT_EQ(f.File1.items, (std::vector<std::string>{"untitled.zkd"}));
}

TEST_F(FileDialogTest, InAnOpenModeTheNameComesFromTheFileListOnly) {
  // Open Drawing mode: the name box takes no typing.
  frmMain::fil4_Click(p);
  EXPECT_EQ(f.caption, "Open Drawing");
  EXPECT_EQ(f.Command1.caption, "Open");
  EXPECT_EQ(f.focus, "Text1");
  type("x");
  // The typed key is dropped and focus is sent to the file list instead.
  EXPECT_EQ(f.Text1.text, "");
  EXPECT_EQ(f.focus, "File1");
  f.focus = "Text1";
  frmfile::Text1_Click(p);
  EXPECT_EQ(f.focus, "File1");
}

TEST_F(FileDialogTest, OnlyTheUsersOwnChoicesMoveATypesRememberedFolder) {
  fs.contents["/home/user/Documents/plans/h.zkh"] = "x";
  frmMain::ht8_Click(p);
  openFolder("/home/user/Documents/plans");
  frmfile::Command2_Click(p);  // left without clicking a file
  // Closing without choosing a file leaves the hatch type's remembered folder where it was.
  EXPECT_EQ(p.wkDirHatch, kDocs);

  frmMain::ht8_Click(p);
  EXPECT_EQ(f.folder, kDocs);
  openFolder("/home/user/Documents/plans");
  // Clicking in the folder list counts as the user's choice and moves the hatch memory. The
  // drawing type's memory stays put.
  frmfile::Dir1_Click(p);
  EXPECT_EQ(p.wkDirHatch, "/home/user/Documents/plans");
  EXPECT_EQ(p.wkDirDrawing, kDocs);

  // Setting another type's mode up leaves the hatch type's memory alone.
  frmMain::fil4_Click(p);
  EXPECT_EQ(f.folder, kDocs);
  frmMain::ht8_Click(p);
  EXPECT_EQ(f.folder, "/home/user/Documents/plans");

  // A clicked file moves it too; so does a save, to the folder it was made in.
  frmMain::fil7_Click(p);
  openFolder("/home/user");
  // The save writes to the folder the dialog shows, and the drawing type now remembers that
  // folder.
  frmfile::Command1_Click(p);
  EXPECT_EQ(p.wkDirDrawing, "/home/user");
  EXPECT_TRUE(fs.contents.count("/home/user/untitled.zkd"));
}

TEST_F(FileDialogTest, ADriveThatCannotBeReadGivesWayToTheHomeFoldersDrive) {
  // Only "/" and /mnt/usb exist on the fixture's file system, so /media/cdrom is listed but cannot
  // be read.
  fs.volumeRoots = {"/", "/media/cdrom", "/mnt/usb"};
  frmMain::fil4_Click(p);
  ASSERT_EQ(f.Drive1.items, fs.volumeRoots);
  f.Drive1.listIndex = 2;
  frmfile::Drive1_Change(p);
  EXPECT_EQ(f.drive, "/mnt/usb");
  EXPECT_EQ(f.folder, "/mnt/usb");
  EXPECT_EQ(p.wkDriveDrawing, "/mnt/usb");

  f.Drive1.listIndex = 1;  // listed, but there is no disc in it
  frmfile::Drive1_Change(p);
  // An unreadable drive falls back to "/", the drive of the home folder, and shows the folder last
  // shown there.
  EXPECT_EQ(f.drive, "/");
  EXPECT_EQ(f.folder, kDocs);  // the folder last shown on that drive
  EXPECT_EQ(f.Drive1.items[f.Drive1.listIndex], "/");
  EXPECT_EQ(p.wkDriveDrawing, "/");
}

TEST_F(FileDialogTest, TheCloseBoxAndEscapeHideTheDialogAndDropWhatWasPending) {
  // With a line drawn, the Exit menu item stops at the dialog and leaves PendingAction::Exit
  // waiting instead of quitting.
  drawLine(10, 10, 100, 10);
  for (bool escape : {false, true}) {
    frmMain::fil14_Click(p);
    ASSERT_EQ(p.pendingAction, PendingAction::Exit);
    int cancel = 0;
    if (escape) {
      // The main window's focus starts somewhere other than pic1, so the move back to pic1 can be
      // seen.
      p.frmMain.focus = "entry";
      f.focus = "Text1";
      type("\x1b");
    } else {
      EXPECT_TRUE(RaiseEvent(p, "frmfile.Form", Event::Unload, cancel));
    }
    EXPECT_FALSE(f.visible);
    // The unload is not cancelled: the dialog only hides, and the pending exit is dropped without
    // quitting.
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(p.pendingAction, PendingAction::None);
    EXPECT_EQ(d.desktop.quits, 0);
    EXPECT_EQ(p.frmMain.focus, "pic1");
  }
}

TEST_F(FileDialogTest, AnEmptyNameBoxOnlyMovesTheFocusAndTheBusyPointerLastsAsLongAsTheAction) {
  frmMain::fil4_Click(p);
  frmfile::Command1_Click(p);
  EXPECT_TRUE(f.visible);
  EXPECT_EQ(f.focus, "File1");
  // The busy pointer goes on once and off once around the click, even though the click only moved
  // the focus.
  EXPECT_EQ(d.desktop.busyCalls, (std::vector<bool>{true, false}));
}

TEST_F(FileDialogTest, AProposedNameThatIsNoPlainFileNameIsRefused) {
  const char* names[] = {"../up", "a/b", "back\\slash", "tab\there"};
  for (const char* name : names) {
    // SaveLayer proposes the name of the layer in row layerRow, plus the extension.
    f.layerRow = 5;
    p.layName[5] = name;
    SetUpFileDialog(p, FileMode::SaveLayer);
    ASSERT_EQ(f.Text1.text, std::string(name) + ".zkd");
    // A copy of every file, so the test can check that the refused save wrote, created and removed
    // nothing.
    const auto files = fs.contents;
    frmfile::Command1_Click(p);
    EXPECT_EQ(fs.contents, files) << name;
    EXPECT_EQ(f.Text1.text, "") << name;
    EXPECT_EQ(f.focus, "Text1") << name;
    EXPECT_TRUE(f.visible) << name;
  }
}

}  // namespace
}  // namespace tav
