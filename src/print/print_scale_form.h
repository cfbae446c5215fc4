#pragma once
#include "program/controls.h"
#include "program/event_registry.h"

namespace tav {

struct Program;

// The Print Scale dialog frmprintset: the fitted scale value (drawing inches per inch of paper)
// in Text1, where the user may type a larger one, and Print and Cancel. Text2 keeps the fitted
// value and is never shown.
struct PrintScaleForm : Form {
  PrintScaleForm() {
    caption = "Print Scale";
    geo = Geometry{0, 0, 3930, 1395};
  }
  Control<Label> Label1{this, "Label1",
                        {.caption = "The fitted scale value is displayed below. Click on the text box to enter a "
                                    "new value. This value must be greater than the fitted value.",
                         .geo = {120, 120, 3645, 795},
                         .wordWrap = true}};
  Control<TextBox> Text1{this, "Text1",
                         {.foreColour = makeRgb(255, 255, 192), .backColour = kBlack, .geo = {120, 960, 1815, 285}}};
  Control<CommandButton> Command1{this, "Command1", {.caption = "Print", .geo = {2160, 960, 735, 375}}};
  Control<CommandButton> Command2{this, "Command2", {.caption = "Cancel", .geo = {3000, 960, 735, 375}}};
  Control<TextBox> Text2{this, "Text2", {.visible = false, .geo = {2040, 720, 1815, 285}}};

  // The box was clicked or typed in since File > Print filled it: it holds the user's value.
  bool valueTouched = false;
};

// The scale value (drawing inches per inch of paper) at which the selection just fits the page
// as it is set up now, with half an inch to spare; 1 for a selection without width or height.
// The extents are taken from the selection as it stands; the view window is the visible one
// again afterwards.
float FittedScaleValue(Program& p);

// Writes the fitted value into the dialog's two boxes, at factor 1 (it does not show the dialog).
void ShowPrintScale(Program& p);

// The page changed while the dialog is open (Printer Setup): the fitted value is computed
// again for it, and a box the user has not clicked or typed in takes it too.
void RefitPrintScale(Program& p);

namespace frmprintset {
// A click in the box empties it for a new value.
void Text1_Click(Program& p);
// Digits, "." (also typed as ","), "-" and Backspace go in; Enter takes a value larger than
// the fitted one, or puts the fitted one back, and moves to Print.
void Text1_KeyPress(Program& p, int& key);
// Print acts on the box as it stands and on the selection and the page as they are now: with
// nothing selected it says so; a value at least the value that fits now prints at exactly that
// scale and the dialog closes; one below it but at least the fitted value shown prints nothing,
// puts the new fitted value in both boxes, says so and leaves the focus on Print; a smaller
// value (or none) puts the fitted value shown back.
void Command1_Click(Program& p);
// Cancel: the selection is released and the dialog closes without printing.
void Command2_Click(Program& p);
const EventTable& Events();
}  // namespace frmprintset

}  // namespace tav
