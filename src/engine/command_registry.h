#pragma once
#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

struct Program;

using CommandProc = void (*)(Program&);
// A key typed on the drawing surface; the procedure may replace the key or cancel it with 0.
using KeyProc = void (*)(Program&, int& keyAscii);
// Builds a prompt that shows a setting; it writes the value into Text3 first where the program
// reads it back from there.
using PromptBuilder = std::string (*)(Program&);

// The steps of a function a rule covers: every step, none, one, every step but one, or the
// steps below a bound.
class StepSet {
 public:
  static constexpr StepSet None() { return {1, 0, false}; }
  static constexpr StepSet All() { return {INT_MIN, INT_MAX, false}; }
  static constexpr StepSet Only(int step) { return {step, step, false}; }
  static constexpr StepSet AllBut(int step) { return {step, step, true}; }
  static constexpr StepSet Below(int step) { return {INT_MIN, step - 1, false}; }
  static constexpr StepSet From(int step) { return {step, INT_MAX, false}; }

  constexpr bool contains(int step) const { return (step >= lo_ && step <= hi_) != inverted_; }

 private:
  constexpr StepSet(int lo, int hi, bool inverted) : lo_(lo), hi_(hi), inverted_(inverted) {}
  int lo_, hi_;
  bool inverted_;
};

// What a left click does before (or instead of) the step procedure.
enum class ClickRoute {
  Steps,          // count the step, turn onto ortho, snap, test the base point, then `step`
  Pick,           // count the step, then `step` (the object pick), nothing else
  WindowCorners,  // every click but the right one is a window corner; the window completes at two
  BlankLine,      // the Blank Line construction counts its own points and runs `step`
};

// Where the point and midpoint snaps may write the boundary vertices collected so far.
enum class BoundaryVertices { None, PointSnap, PointAndMidpointSnaps };

// How a Blank Line point handed over at the end of the construction reaches the function.
enum class BlankHandOver {
  Step,     // as a click: stepNo advances and `step` runs
  Snapped,  // the same, the point counting as a snapped one (ptSnapped := 1)
  Nothing,  // stepNo advances and the point is recorded, but no procedure runs
};

// What the entry line takes from a value typed while the function runs.
enum class EntryValue {
  None,  // no value: keys go in as typed and Enter does nothing
  SideCount,
  HatchScale,
  StyleName,  // the name of a new multiple-line style
  HatchName,  // the name of a new hatch
  AssociateName,
  Degrees,
  Copies,
  XFactor,
  YFactor,
  Distance,
};

// The value the entry line takes at each step of the function.
struct EntryValues {
  EntryValue atStart = EntryValue::None;     // step 0
  EntryValue first = EntryValue::Distance;   // step 1
  EntryValue second = EntryValue::Distance;  // step 2
  EntryValue later = EntryValue::Distance;   // every other step

  constexpr EntryValue at(int step) const {
    switch (step) {
      case 0: return atStart;
      case 1: return first;
      case 2: return second;
      default: return later;
    }
  }
};

// What the nearest-entity pick does when it runs in the function.
enum class PickRule {
  Toggle,      // any entity: the one found is selected, or deselected, and the drawing redrawn
  ToggleText,  // the same, among the texts only
  Find,        // any entity: the one found is only recorded in pickIndex
};

// Steps at which ortho leaves a point alone. Elsewhere a click from step 2 on, and every mouse
// move after the first point, is turned onto the nearest ortho direction while ortho is on.
struct OrthoExemption {
  StepSet onClick = StepSet::None();
  StepSet onMove = StepSet::None();
};

// Which snaps a function lets act, and how their results are written.
struct SnapGates {
  // Steps at which the point and midpoint snaps write their point as found, instead of
  // projecting it onto the line from the base point through the current point.
  StepSet pointPlain = StepSet::None();
  // Steps at which the object snap writes the nearest point as found, instead of the crossing
  // of the line from the base point through the current point with the entity.
  StepSet objectPlain = StepSet::None();
  bool perpendicularAndTangent = false;  // the perpendicular and tangent snaps act
  BoundaryVertices boundary = BoundaryVertices::None;
};

// The prompt a function shows at some of its steps: a fixed text, or one `build` makes.
struct Prompt {
  StepSet steps;
  std::string_view text;
  PromptBuilder build = nullptr;
};

// One function of the program, by the name funcName holds while it runs: everything the
// engine does differently for it. The engine keeps no function names of its own; it reads
// this row. Any procedure may be null: that part of the function does nothing.
struct CommandProcs {
  std::string funcName;
  // A click, counted in stepNo and recorded in the point registers (ptBaseX/Y at step 1,
  // ptCurX/Y later, ptClickX/Y raw).
  CommandProc step = nullptr;
  // The rubber band of a mouse move after the first point: restores the backdrop, draws.
  CommandProc preview = nullptr;
  // What a value typed into the entry line is handed to once it has been read; for a typed
  // distance, after the point has been laid off and stepNo advanced. Null: a typed distance
  // is refused; it moves no point and advances no step.
  CommandProc typed = nullptr;
  // Draws the text being typed; also run after a zoom has redrawn the drawing.
  CommandProc text = nullptr;
  // A key typed on the drawing surface. Null: the surface's own rule for typed values.
  KeyProc keyPress = nullptr;
  // Runs when another function takes over (a palette button or menu entry, a right click).
  CommandProc onLeave = nullptr;
  // Runs after onLeave when the user ends the function (a right click, a click on its base
  // point): what it had been given for the next figure is dropped.
  CommandProc onEnd = nullptr;
  // Runs when a palette button, menu entry or Selection List choice makes the function current
  // (after the function before it has been left, with funcName and stepNo set), before its
  // prompt is shown; not when a right click returns to it.
  CommandProc onStart = nullptr;
  // Runs when the function is put back to step 0 without being left (RestartFunction): undoes
  // what a half-made figure set for its own later steps. It runs at any step, so it must leave
  // things as they are when nothing is half made.
  CommandProc onRestart = nullptr;
  // Runs after an Undo or Redo has changed the drawing while the function runs (also while
  // Blank Line holds it): a function that goes on from what it stored takes up from what is
  // still shown.
  CommandProc afterUndoRedo = nullptr;

  OrthoExemption orthoExempt{};
  // A click whose point, after ortho and snap, lies on the base point ends the function.
  bool basePointEnds = true;
  SnapGates snaps{};
  ClickRoute click = ClickRoute::Steps;
  BlankHandOver blankHandOver = BlankHandOver::Step;
  // One of the functions that build a selection: ending it offers the Edits palette, and the
  // prompt leaves the selection alone when it becomes current.
  bool selects = false;
  // A right click that returns to this function drops the selection and redraws.
  bool deselectOnReturn = false;
  EntryValues entry{};
  // The steps at which a key typed on the drawing surface is taken, as text, a name or a value:
  // an input method composes there. Elsewhere a key only gives the surface the focus, and an
  // input method leaves the keys alone. (Blank Line takes them once it has its first point.)
  StepSet keysTaken = StepSet::From(1);
  // A typed distance is a value handed to `typed` as it is (in measValue): no point is laid off
  // and the step stays.
  bool distanceIsValue = false;
  PickRule pick = PickRule::Toggle;
  // A window selects only the entities that pass the property filter.
  bool usesFilter = false;
  // It draws the selected texts itself, from the text being edited: the redraw leaves them out.
  bool drawsSelectedTexts = false;
  // Each length formatted is also shown in the entry line as "Distance = ...".
  bool showsDistance = false;
  // The prompt of each step, shown after funcName in the window caption. Where several cover a
  // step the last one wins; a step none covers keeps the prompt that stood before it.
  std::vector<Prompt> prompts{};
};

// Every function's row; the commands keep the table, one row per function name.
std::span<const CommandProcs> CommandTable();

// The rows the engine reads, by funcName.
class CommandRegistry {
 public:
  CommandRegistry() : rows_(CommandTable().begin(), CommandTable().end()) {}
  // Adds a row, or replaces the row of the same name.
  void add(const CommandProcs& row);
  // The row of funcName, or null when no function is registered under that name.
  const CommandProcs* find(std::string_view funcName) const;
  // The row of funcName; a name without a row gets a row with no procedures and no exemptions.
  const CommandProcs& row(std::string_view funcName) const;
  const std::vector<CommandProcs>& rows() const { return rows_; }

 private:
  std::vector<CommandProcs> rows_;
};

}  // namespace tav
