/*
 * Declares the Edits palette as a form whose command buttons are members. Each button is
 * registered on the form under its name, with its caption, tooltip and geometry. The palette's
 * event table binds handlers to those same names.
 */
#pragma once

#include "program/controls.h"

namespace tav {

// The Edits palette frmedit: a small tool window of fifteen buttons in two columns, shown when
// a select function ends with something selected. Twelve buttons arm an edit on the selection;
// the others delete it, deselect it or close the palette. Tab order follows the numbers.
struct EditsForm : Form {
  // Sets the caption, the tool-window style and the 2760 by 3975 geometry.
  EditsForm();

  // Geometry reads as left, top, width, height. The first column sits at left 120 and the second
  // at 1440, and each row lies 480 below the last: 375 tall plus a 105 gap.
  Control<CommandButton> Command1{this, "Command1",
                                  {.caption = "Break", .toolTip = "Break a section out of an object.",
                                   .geo = {120, 120, 1215, 375}}};
  Control<CommandButton> Command2{this, "Command2",
                                  {.caption = "Trim", .toolTip = "Trim an object or objects to another object.",
                                   .geo = {120, 600, 1215, 375}}};
  Control<CommandButton> Command3{this, "Command3",
                                  {.caption = "Stretch", .toolTip = "Stretch an object or objects.",
                                   .geo = {120, 1080, 1215, 375}}};
  Control<CommandButton> Command4{this, "Command4",
                                  {.caption = "Copy", .toolTip = "Copy an object or objects.",
                                   .geo = {120, 1560, 1215, 375}}};
  Control<CommandButton> Command5{this, "Command5",
                                  {.caption = "Mirror Copy", .toolTip = "Mirror copy an object or objects.",
                                   .geo = {120, 2040, 1215, 375}}};
  Control<CommandButton> Command6{
      this, "Command6",
      {.caption = "Radial Copy", .toolTip = "Copy an object or objects by degrees and copies around a point.",
       .geo = {120, 2520, 1215, 375}}};
  // The first button of the second column, level with Break at top 120.
  Control<CommandButton> Command7{this, "Command7",
                                  {.caption = "Rotate", .toolTip = "Rotate an object or objects.",
                                   .geo = {1440, 120, 1215, 375}}};
  Control<CommandButton> Command8{this, "Command8",
                                  {.caption = "Move", .toolTip = "Move an object or objects.",
                                   .geo = {1440, 600, 1215, 375}}};
  Control<CommandButton> Command9{this, "Command9",
                                  {.caption = "Scale", .toolTip = "Scale an object or objects.",
                                   .geo = {1440, 1080, 1215, 375}}};
  // Change arms no edit; its click opens the Change Properties dialog.
  Control<CommandButton> Command10{
      this, "Command10",
      {.caption = "Change", .toolTip = "Change the layer, color or style of an object or objects.",
       .geo = {1440, 1560, 1215, 375}}};
  Control<CommandButton> Command11{this, "Command11",
                                   {.caption = "Fillet", .toolTip = "Round off the intersection of lines or arcs.",
                                    .geo = {1440, 2040, 1215, 375}}};
  // Deselect All and Concentric Copy are 1575 wide below the first column, at tops 3480 and 3000.
  Control<CommandButton> Command12{this, "Command12",
                                   {.caption = "Deselect All", .toolTip = "Deselect all selected objects.",
                                    .geo = {120, 3480, 1575, 375}}};
  Control<CommandButton> Command13{
      this, "Command13",
      {.caption = "Concentric Copy", .toolTip = "Make a concentric copy of an arc or a circle.",
       .geo = {120, 3000, 1575, 375}}};
  // Delete fills the second column's sixth row, level with Radial Copy at top 2520.
  Control<CommandButton> Command14{this, "Command14",
                                   {.caption = "Delete", .toolTip = "Delete an object or objects from memory.",
                                    .geo = {1440, 2520, 1215, 375}}};
  // An 855 square at left 1800. Its right edge, 2655, matches the second column's (1440 + 1215),
  // and its bottom, 3855, matches Deselect All's (3480 + 375).
  Control<CommandButton> Command15{this, "Command15",
                                   {.caption = "Cancel", .toolTip = "Make no selection and close the form.",
                                    .geo = {1800, 3000, 855, 855}}};
};

}  // namespace tav
