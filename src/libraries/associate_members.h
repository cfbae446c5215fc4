#pragma once
#include <string>
#include <vector>

#include "files/records.h"
#include "libraries/associate_transform.h"

namespace tav {

struct Program;

// The slots of the members of the associate `name` (member line to member angular dimension, the
// name compared exactly, letter case included), in slot order, whatever their status.
std::vector<int> AssociateMemberSlots(const Program& p, const std::string& name);

// The entity at `slot` as a record of every field.
EntityRecord SlotRecord(const Program& p, int slot);

// How a click at `at` places the current associate: the rotation box's angle and the "Reverse"
// mark of the Associates menu as they are now.
AssociatePlacement CurrentPlacement(Program& p, PointF at);


// Appends a member of `name` at entCount: a cleared slot takes the record, on the layer it
// names, hidden ("out"), unjournalled; the layer counts as used. The caller has made room.
void AppendAssociateMember(Program& p, EntityRecord& member, const std::string& name);

}  // namespace tav
