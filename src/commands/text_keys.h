#pragma once

namespace tav {

struct Program;

// Place Text and Leader build their text from the keys. A character key adds one character
// (at most 99), Backspace drops the last, and the text is drawn again by the row's `text`
// procedure. Enter in Place Text stores the line as a text entity and moves the anchor one
// line on; in Leader it moves on to placing the leader. Until the function has a `text`
// procedure its keys change nothing, and Place Text takes no keys before its first click.
void PlaceTextKeyPress(Program& p, int& keyAscii);
void LeaderKeyPress(Program& p, int& keyAscii);

}  // namespace tav
