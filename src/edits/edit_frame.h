#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "database/entity_table.h"
#include "engine/geometry.h"
#include "platform/colour.h"
#include "render/redraw.h"

namespace tav {

struct Program;

// The frame every edit shares. An edit works in three stages:
//   plan:   pure per-type functions compute every result from the selection (EditPlan);
//   check:  CommitPlan refuses the whole edit when the table cannot take it, so an edit never
//           happens in part (the journal takes whatever the table takes);
//   commit: CommitPlan appends the results and removes or releases the originals, then the
//           edit closes (CloseEdit, or its own order).
// Rubber bands draw a result through DrawEntity (render/redraw.h), the routine the full redraw
// uses, from the same per-type functions as the commit, so that what they show is what is stored.

// One result of an edit: every field it writes into its new slot. Text and font are not held:
// a text, dimension or leader (types 6 to 10) takes them from `source`, the entity the result
// was made from, since no edit changes them.
struct EditResult {
  int source = 0;
  EntityType type = EntityType::Empty;
  std::int16_t layer = 0, style = 0;
  Rgb colour = 0;
  EntityPoints pt{};  // entX1/entY1 .. entX5/entY5
  float termStyle = 0, arrowSize = 0, radius = 0;
  double angle1 = 0, angle2 = 0, angle3 = 0;
};

// Entity i as a record: layer, colour, style, type and the fields its type uses, as stored;
// fields the type does not use (a line's pick point, a circle's second pair) stay 0.
EditResult RecordOf(const Program& p, int i);

// The field pairs (indices into EditResult::pt) that are points of an entity type and move
// with it. A leader's fourth pair is not one of them; a text's second pair is its size and
// justification.
std::span<const int> PointsOfType(EntityType type);

// The selected entities of the types the edits take (the drawn types, line to angular dimension),
// in slot order: the selection pass, read once, so that results appended meanwhile are never taken.
std::vector<int> SelectedDrawnEntities(const Program& p);

// The results of an edit before anything is written. A result with a number that is not finite
// is not stored: its source is noted as released instead, and the edit goes on. Adding stops
// once the results could not fit the free slots.
class EditPlan {
 public:
  explicit EditPlan(const Program& p);
  // Makes room for `results` results at once (at most the limit), so that a plan of a large
  // selection is not copied as it grows.
  void reserve(std::size_t results) { results_.reserve(std::min(results, limit_)); }
  // Takes a result (or notes its source released); false once the plan has overflowed.
  bool add(const EditResult& r);
  void release(int source) { released_.push_back(source); }

  bool overflowed() const { return overflowed_; }
  const std::vector<EditResult>& results() const { return results_; }
  const std::vector<int>& released() const { return released_; }

 private:
  std::vector<EditResult> results_;
  std::vector<int> released_;
  std::size_t limit_;
  bool overflowed_ = false;
};

// The plan of an edit that makes at most one result of each entity SelectedDrawnEntities gives:
// `make(i)` gives entity i's result (an EditResult or an optional one), or none to release i as
// it is. Stops once the plan has overflowed.
template <typename Make>
EditPlan PlanEachSelected(const Program& p, Make&& make) {
  EditPlan plan(p);
  const std::vector<int> selected = SelectedDrawnEntities(p);
  plan.reserve(selected.size());
  for (int i : selected) {
    const std::optional<EditResult> r = make(i);
    if (!r)
      plan.release(i);
    else if (!plan.add(*r))
      break;
  }
  return plan;
}

// What becomes of the entities still selected once the results are in.
enum class Originals {
  Remove,   // replaced: "out", journalled (Move, Rotate, Scale)
  Release,  // kept: back to "on", unjournalled (Mirror Copy, Radial Copy, Concentric Copy)
  Keep,     // still selected for the next set (Copy)
};

// Appends the plan's results in order and deals with the originals; the journal group stays
// open. With too little room for every result in the table nothing is written: the edit is
// refused, ends as a right click ends it, the entry line shows the memory message, and the
// result is false.
bool CommitPlan(Program& p, const EditPlan& plan, Originals originals);

// Writes a result into slot entCount, cleared first, with status "on" and its journal record,
// and raises entCount. False, with nothing written, when the table is full.
bool AppendEntityCopy(Program& p, const EditResult& r);
// An original replaced by an edit: "out", with its journal record.
void RemoveOriginal(Program& p, int i);

// The close of a finished edit: memory gauge, step 0, the journal group closed, the edit
// disarmed, the drawing repainted, back to the last function and its prompt; the drawing
// surface takes the focus where asked (the edits that took a typed value).
enum class FocusAfter { Unchanged, Surface };
void CloseEdit(Program& p, FocusAfter focus = FocusAfter::Unchanged);

// The steps of an edit that takes typed values after its one point (Radial Copy, Rotate,
// Scale): at step 1 the prompt asks for the first value and the entry line, emptied, takes the
// focus; at step 3, reached by the last value, `run` makes the edit; other steps do nothing.
void TypedEditStep(Program& p, void (*run)(Program&));
// A click on such an edit: at step 1 it gave the point and `step` runs; while the edit waits
// for a typed value a click is no step, and stepNo goes back.
void TypedEditClick(Program& p, void (*step)(Program&));

// The refusal of an edit that does not fit: it ends as a right click ends an armed edit (the
// selection back "on", the last function current) and the entry line shows the memory message.
void RefuseEdit(Program& p);

// The far end of a text's baseline as the edits measure it: `k` times the drawn length of
// `text` at height h in the font and at the width factor of entity i (a dimension or leader has
// factor 1; measured through the text metrics, the surface is not touched), laid off from S in
// the direction a (degrees).
PointF TextEndPoint(const Program& p, int i, PointF s, float h, double angleDegrees, const std::string& text, float k);

}  // namespace tav
