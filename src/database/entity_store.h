#pragma once
#include <functional>
#include <string>

namespace tav {

struct Program;

// The entry-line warning of a nearly full table, and the answer to an append it refuses.
inline constexpr char kOutOfMemoryMessage[] = "You are out of memory! Save and exit now.";

// Store routines: each writes slot entCount as one entity type from the point registers, the
// work registers and the current settings, then refreshes the memory gauge. They neither
// journal nor count; AppendEntity does that.
void StoreLineEntity(Program& p);
void StoreCircleEntity(Program& p);
void StoreArcEntity(Program& p);
void StoreEllipseEntity(Program& p);
void StorePointEntity(Program& p);
void StoreTextEntity(Program& p);
void StoreOrthoDimensionEntity(Program& p);
void StoreRadialDimensionEntity(Program& p);
void StoreLeaderEntity(Program& p);
void StoreAngularDimensionEntity(Program& p);

// Records at `slot` the width allowance of a text: 1.2 times the drawn length of `text` in `font`
// at `size`, underlined or not, at the width factor the slot holds (so a caller that gives the
// text a factor writes it first). A width that cannot be measured, or an allowance beyond the
// range of a float, leaves the radius as it was.
void StoreTextWidth(Program& p, int slot, const std::string& text, const std::string& font, float size,
                    bool underline);
// Records the width allowance of the text at `slot` again, from its own text, font, size and
// underline, as StoreTextWidth records a new text's: for an edit that gives a text a new size or
// font.
void RenewTextWidth(Program& p, int slot);
// Renews the width allowance of the text at `slot` when the one it holds is shorter than its
// measured length (a file written before placed texts had one, or a damaged one), so that the
// redraw keeps it while part of it can be in view. An allowance at least as long is kept as it
// is, so a drawing that needs no mending saves as it was read. Other types are left alone.
void MendTextWidth(Program& p, int slot);

// Shows entCount / 600 in the "% Used" box and warns in the entry line near the end.
void UpdateMemoryGauge(Program& p);

enum class GroupClose { Close, KeepOpen };

// Writes slot entCount as one entity: a store routine above, or a caller's own with the values
// it stores bound in.
using StoreProc = std::function<void(Program&)>;

// Appends one entity through a store routine: clears slot entCount, stores it, journals it
// "on", closes the journal group when asked, marks its layer used and raises entCount.
// With the table full nothing is stored, journalled or counted, the entry line shows the
// memory message, and the result is false.
bool AppendEntity(Program& p, const StoreProc& store, GroupClose close = GroupClose::Close);

// Whether `appends` more entities fit the table. `records`, the journal records of the group,
// always fit when they are counted right (two a table slot at most); the check is a guard.
bool RoomForAppends(const Program& p, long long appends, long long records);

}  // namespace tav
