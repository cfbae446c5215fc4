#pragma once

namespace tav {

struct Program;

// "Leader": the note is typed first (Enter, or a click, ends the typing), then the tip and the
// shoulder point are clicked.
//
// Registers: the tip T ptX1/ptY1, the shoulder point E ptX2/ptY2; at the commit the shoulder
// end ptX3/ptY3 and the text position ptX4/ptY4; the note in Text3.
void LeaderStep(Program& p);
// The rubber band while the shoulder point is placed: the leader and its note at the cursor.
void LeaderPreview(Program& p);
// The line work from T and E, with the current arrow size and terminator style.
void DrawLeaderGeometry(Program& p);
// Shows the note being typed at the tip register, level.
void DrawLeaderText(Program& p);

}  // namespace tav
