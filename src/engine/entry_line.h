#pragma once

namespace tav {

struct Program;

// The entry line `entry`: the message line, and the box that takes the values the current
// function asks for: side counts, the hatch scale, new names, degrees, copies and scale factors,
// and typed distances, which place the next point, set a size or move the Blank Line point.
// Typing starts on the drawing surface, which hands the first key over (typed_text.h).

// What a typed size is handed to: the fillet radius, the text size and the arrow size, from
// measValue. The text and arrow sizes are one-shot functions that then return to lastFunc.
void SetFilletRadius(Program& p);
void SetTextSize(Program& p);
void SetArrowSize(Program& p);

namespace frmMain {
// Brings back a value a message covers, then filters the key for the value the current function
// takes at its step (it may replace the key or cancel it with 0; a key left as it is goes into
// the text) and on Enter reads the text and applies it.
void entry_KeyPress(Program& p, int& keyAscii);
}  // namespace frmMain

}  // namespace tav
