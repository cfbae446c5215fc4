#pragma once

namespace tav {

struct Program;

// The fields a replacing copy carries over from entity `from` into slot `to`, by the type of
// `from` (types 1 to 10; any other type copies nothing). Layer, colour, style, status and
// type are the caller's.
void CopyEntityFields(Program& p, int from, int to);

// Whether the drawing has room to replace `copies` entities in one journal group: a free slot
// for each copy and room in the journal for its "on" record and the "out" record of the
// entity it replaces. Without room the entry line shows the memory message.
bool RoomToReplace(Program& p, int copies);

// Whether an entity type is one the drawing shows (1 line .. 10 angular dimension).
inline bool DrawnType(int type) { return type >= 1 && type <= 10; }

}  // namespace tav
