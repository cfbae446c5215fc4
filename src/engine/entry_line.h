#pragma once

namespace tav {

struct Program;

// The entry line `entry`: the message line, and the box that takes the values the current
// function asks for: side counts, the hatch scale, new names, degrees, copies and scale factors,
// and typed distances, which place the next point, set a size or move the Blank Line point.
// Typing starts on the drawing surface, which hands the first key over (typed_text.h).

// Which value the entry line takes now, by the current function and step.
enum class EntryValue {
  None,          // no value: keys go in as typed and Enter does nothing
  SideCount,     // Polygon before its centre
  HatchScale,
  NewName,       // of a multiple-line style, hatch or associate
  Degrees,       // Radial Copy and Rotate, once the centre is given
  Copies,        // Radial Copy
  XFactor,       // Scale
  YFactor,
  Distance,      // from step 1 in any other function, and in Blank Line once it has a point
};
EntryValue CurrentEntryValue(const Program& p);

namespace frmMain {
// Filters the key for the value taken now (it may replace the key or cancel it with 0; a key
// left as it is goes into the text) and on Enter reads the text and applies it.
void entry_KeyPress(Program& p, int& keyAscii);
}  // namespace frmMain

}  // namespace tav
