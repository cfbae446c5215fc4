#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/typing_driver.h"

namespace tav::test {

// A started program on the in-memory file system with the user's folders in place, driven
// only through the handlers the window calls.
struct UserSession : TypingDriver {
  UserSession();
};

// One thing the user does; `what` names it in the trace of a failing sequence.
struct Action {
  std::string what;
  std::function<void(UserSession&)> run;
};

// The mouse goes to the point on the drawing surface and the left button is clicked there.
Action ClickAt(float x, float y);
// The mouse goes to the point on the drawing surface; no button is pressed.
Action MoveTo(float x, float y);
Action RightClick();
// A click near the upper left of the first text in the drawing, where Text Edit looks for it.
Action PickText();
// A two-letter button of the tool palette, by its caption ("LI", "ZW", "OS").
Action Palette(const std::string& caption);
// The Blank Line toggle of the tool palette.
Action BlankLine();
// The Ortho toggle of the tool palette.
Action Ortho();
// An entry of the menu bar, by the captions of its menu and of the entry.
Action Menu(const std::string& menu, const std::string& entry);
// An entry of the menu bar that opens no menu ("Undo", "Redo", "Filter"), by its caption.
Action BarEntry(const std::string& caption);
// The close box of a window, by the form's name: "frmMain" (the main window; with unsaved work
// its Save Changes keeps it open), "frmfile" (the file dialog, closed without its buttons).
Action CloseWindow(const std::string& form);
// A button of the Edits palette, by caption ("Copy", "Move", "Trim", "Stretch").
Action Edits(const std::string& caption);
// Keys typed to whatever has the focus, the drawing surface or the entry line; "\r" is Enter.
Action Type(const std::string& keys);
// The keys, then Enter.
Action Enter(const std::string& keys = "");
// A file picked from the file dialog's list, by name.
Action PickFile(const std::string& name);
// The file dialog's button that reads `caption` ("Open", "Save", "Close"), as shown: in a
// "Save Changes" dialog "Save" saves first and "Close" goes on without saving.
Action Dialog(const std::string& caption);
// File > Open Drawing, the file picked and Open.
Action OpenDrawing(const std::string& name);
// A line of the Selection List clicked, by its text: a layer line ("No :On :5") or a library
// name ("H1").
Action Choose(const std::string& line);
// The file dialog's folder list opens a folder, by its full path ("/home/user").
Action OpenFolder(const std::string& folder);
// Keys typed into a text box of any window, by its full name, at its caret; "\r" is Enter.
Action TypeInto(const std::string& control, const std::string& keys);

// Each entity that is shown or selected, in slot order, as text ending in its status, " on" or
// " sel": "line 10,20 30,20 on", "circle 50,50 r10 sel", "text \"abc\" 10,10 on",
// "leader \"\" 300,300 on", "layer name \"0\" on"; an ellipse by its centre, the end of its first
// axis and its axis ratio, "ellipse 50,50 60,50 x0.5 on"; a radial dimension by its text, centre
// and shoulder point, "radial dimension \"5\"\" 50,50 90,20 on"; other kinds by type number and
// first point.
std::vector<std::string> DescribeEntities(const Program& p);

// The file at `path`, read back with the program's own reader in a new session, one text per
// record: a drawing's entities as DescribeEntities gives them, a hatch pattern's rows as
// "H1 0,0 10,0" (name, first and second point), a multiple-line style's rows as "S1 offset 5",
// an associate's members as "type 11 0,5" (type and first point). "no file" when there is no such
// file, and the reader's message ("File is damaged!") when it refuses the file.
std::vector<std::string> DescribeFile(const UserSession& s, const std::string& path);

// The window caption that names `drawing` and `functionAndPrompt`.
std::string CaptionFor(const std::string& drawing, const std::string& functionAndPrompt);

}  // namespace tav::test
