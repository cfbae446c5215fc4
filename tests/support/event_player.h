#pragma once
#include <cstddef>
#include <cstdint>

namespace tav {
struct Program;
}

namespace tav::test {

// Turns bytes into a sequence of user events on the program and plays them: clicks on the
// palette, the menus and every other control of every window (found through the forms' own
// event tables), mouse buttons and moves at ordinary and extreme coordinates, keys on the
// drawing surface, typing and pasting into the boxes, Undo and Redo. Returns the highest
// entCount the drawing reached while they ran.
int PlayEvents(Program& p, const std::uint8_t* data, std::size_t size);

}  // namespace tav::test
