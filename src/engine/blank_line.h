#pragma once

namespace tav {

struct Program;

// Blank Line builds a construction point from invisible lines before the current function
// takes it. The button suspends the function and starts the construction; each left click (or
// typed distance) lays a blank line from the construction point along the nearest of the four
// ortho directions, and the button again hands the last construction point to the suspended
// function as a click there. Nothing is drawn for good or stored.

// The function name the construction runs under: Blank Line is on exactly while funcName
// holds it.
inline constexpr char kBlankLineFunction[] = "Blank Line";

// A click counted in blankCount with its point in blankX1, blankY1 (the first) or blankX2,
// blankY2 (a second): the second point is laid again at its distance along orthoDir, the snaps
// armed may move it, and it becomes the construction point.
void BlankLineStep(Program& p);
// The rubber band from the construction point along the ortho direction nearest the cursor
// (blankX2, blankY2), at the cursor's distance; sets orthoDir.
void BlankLinePreview(Program& p);
// A distance typed while a construction point is set: the next point lies that far from it
// along orthoDir, a negative distance the opposite way, and becomes the construction point.
void BlankLineTypedPoint(Program& p, float distance);

namespace frmMain {
// The "Blank/Off" button: starts the construction, or ends it and hands its point over.
void blank_Click(Program& p);
}  // namespace frmMain

}  // namespace tav
