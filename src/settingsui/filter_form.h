#pragma once
#include "program/controls.h"
#include "program/event_registry.h"

namespace tav {

struct Program;

// The text colour of the filter dialog's list and read-out boxes, on black.
inline constexpr Rgb kFilterTextColour = makeRgb(255, 255, 192);

// The filter dialog frmfilter. Its caption is its mode: "Filter Settings" sets the criteria
// Window Select Filtered applies; "Change Properties" chooses the layer, colour and style the
// selection is changed to. The layer list's line index is the layer row; the four read-out
// boxes show the criteria ("All" for none) and take no typing.
struct FilterForm : Form {
  FilterForm();

  Control<Label> Label1{this, "Label1", {.caption = "Select Layer", .geo = {120, 120, 2415, 255}}};
  Control<ListBox> List1{this, "List1",
                         {.geo = {120, 360, 2415, 2940}, .foreColour = kFilterTextColour, .backColour = kBlack}};
  Control<Label> Label2{this, "Label2", {.caption = "Layer Setting", .geo = {2760, 120, 1935, 255}}};
  Control<TextBox> Text1{this, "Text1", {.text = "All", .foreColour = kFilterTextColour, .backColour = kBlack,
                                         .geo = {2760, 360, 1935, 285}, .locked = true}};
  Control<Label> Label3{this, "Label3", {.caption = "Object Setting", .geo = {2760, 720, 1935, 255}}};
  Control<TextBox> Text2{this, "Text2", {.text = "All", .foreColour = kFilterTextColour, .backColour = kBlack,
                                         .geo = {2760, 960, 1935, 285}, .locked = true}};
  Control<Label> Label4{this, "Label4", {.caption = "Color Setting", .geo = {2760, 1320, 1935, 255}}};
  Control<TextBox> Text3{this, "Text3", {.text = "All", .foreColour = kFilterTextColour, .backColour = kBlack,
                                         .geo = {2760, 1560, 1935, 285}, .locked = true}};
  Control<Label> Label5{this, "Label5", {.caption = "Style Setting", .geo = {2760, 1920, 1935, 255}}};
  Control<TextBox> Text4{this, "Text4", {.text = "All", .foreColour = kFilterTextColour, .backColour = kBlack,
                                         .geo = {2760, 2160, 1935, 285}, .locked = true}};
  Control<CommandButton> Command1{this, "Command1", {.caption = "Accept", .geo = {2760, 2565, 1935, 315}}};
  Control<CommandButton> Command2{this, "Command2", {.caption = "Cancel", .geo = {2760, 2985, 1935, 315}}};
  Control<TextBox> Text5{this, "Text5", {.text = "Text5", .visible = false}};  // the chosen row as text
};

// Every criterion back to its any-value, every read-out "All".
void ResetFilterCriteria(Program& p);

// The layer rows have changed (a new drawing, a layer loaded, added, named, un-named, hidden or
// shown): a layer criterion whose row no longer bears the name it was chosen by goes back to
// "All", read-out included, and the dialog, while shown, lists the rows as they now are, none
// chosen, under either caption.
void FilterFollowsLayerRows(Program& p);

// A change accepted or cancelled: the function that was current before "Change" returns, the
// drawing is repainted, the criteria are reset and the dialog hides.
void FinishChange(Program& p);

// The Edits palette's "Change": with something selected, "Change" becomes the current function
// (lastFunc kept) and the dialog opens as "Change Properties" on the layer list; with nothing
// selected the entry line says so. Either way the Edits palette is hidden.
void OpenChangeProperties(Program& p);

namespace frmMain {
// Filter: the dialog opens as "Filter Settings" on the layer list; criteria and read-outs stay.
void flt1_Click(Program& p);
}  // namespace frmMain

namespace frmfilter {
// A layer chosen in the list: the layer criterion, the row with the name it bears, and its
// read-out "Layer:" and the row.
void List1_Click(Program& p);
// A click in a read-out box shows "All" there and sends the focus to the list; the criterion
// behind it stays.
void Text1_Click(Program& p);
void Text2_Click(Program& p);
void Text3_Click(Program& p);
void Text4_Click(Program& p);
// Accept: in "Change Properties" the selection is changed; otherwise the criteria stay and the
// dialog hides.
void Command1_Click(Program& p);
// Cancel: in "Change Properties" the selection is dropped and the previous function returns;
// in both modes the criteria are reset and the dialog hides.
void Command2_Click(Program& p);
// Reset: every criterion back to its any-value.
void rst1_Click(Program& p);
// The dialog's handlers by control, the Object, Color and Style entries included.
const EventTable& Events();
}  // namespace frmfilter

}  // namespace tav
