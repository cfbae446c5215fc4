// The row of every function a palette button, menu entry, Edits-palette button, value box or
// Selection List choice can make current. A new command fills in its procedures, its prompts
// and what it clears when started here; the engine finds the row by the current funcName and
// reads everything it does differently for the function from it; the palette button or menu
// entry that starts it only names it. A function without procedures yet keeps its rules, so that its clicks
// already count, turn and end as they will.
#include "commands/angle_match.h"
#include "commands/angular_dimension.h"
#include "commands/arcs.h"
#include "commands/circles.h"
#include "commands/curve.h"
#include "commands/ellipse.h"
#include "commands/leader.h"
#include "commands/line.h"
#include "commands/multiple_lines.h"
#include "commands/ortho_dimension.h"
#include "commands/place_text.h"
#include "commands/point.h"
#include "commands/polygon.h"
#include "commands/radial_dimension.h"
#include "commands/setting_prompts.h"
#include "commands/text_edit.h"
#include "commands/text_keys.h"
#include "edits/break.h"
#include "edits/concentric_copy.h"
#include "edits/copy_move.h"
#include "edits/fillet.h"
#include "edits/mirror_copy.h"
#include "edits/move_dimension_text.h"
#include "edits/radial_copy_rotate.h"
#include "edits/scale.h"
#include "edits/stretch.h"
#include "edits/trim.h"
#include "engine/blank_line.h"
#include "engine/chain.h"
#include "engine/command_registry.h"
#include "engine/edited_text.h"
#include "engine/entry_line.h"
#include "engine/object_pick.h"
#include "engine/ortho.h"
#include "engine/typed_text.h"
#include "libraries/associate_create.h"
#include "libraries/associate_place.h"
#include "libraries/create_hatch.h"
#include "libraries/measure_area.h"
#include "libraries/place_hatch.h"
#include "program/program.h"

namespace tav {

namespace {

// Ortho never turns the points of these functions: neither their clicks nor their rubber band.
constexpr OrthoExemption kNoOrtho{.onClick = StepSet::All(), .onMove = StepSet::All()};
// Their clicks stay where they are, while the rubber band still follows the ortho directions.
constexpr OrthoExemption kNoOrthoOnClicks{.onClick = StepSet::All()};

// Every snap writes its point as found, at every step.
constexpr SnapGates kPlainSnaps{.pointPlain = StepSet::All(), .objectPlain = StepSet::All()};

// The entry line takes the one value at every step.
constexpr EntryValues Always(EntryValue v) { return {v, v, v, v}; }

// The steps a prompt covers: one, one and every later one, or all.
constexpr StepSet At(int step) { return StepSet::Only(step); }
constexpr StepSet From(int step) { return StepSet::From(step); }
constexpr StepSet kEvery = StepSet::All();

// What each function clears when it is started afresh.
void startPolygon(Program& p) { p.frmMain.calc.text.clear(); }  // no side count typed yet
void startWithNoSnappedPoint(Program& p) { p.ptSnapped = 0; }
void startWithNoBoundary(Program& p) { p.bndCount = 0; }
// A new Place Text starts with no text: the last one's unfinished line is not carried over.
void startPlaceText(Program& p) {
  p.typedCount = 0;
  p.frmMain.Text3.text.clear();
}
void startTextEdit(Program& p) { p.typedCount = 1; }
void startLeader(Program& p) {
  p.typedCount = 0;
  p.frmMain.Text3.text.clear();
  p.leaderNote.clear();
  p.workAngleA = 0;
}
void forgetLeaderNote(Program& p) { p.leaderNote.clear(); }

}  // namespace

std::span<const CommandProcs> CommandTable() {
  static const CommandProcs kTable[] = {
      // Drawing commands.
      // Line, Curve and Multiple Lines chain their pieces: after an Undo or Redo they go on
      // from the newest piece still shown.
      {.funcName = "Line", .step = LineStep, .preview = LinePreview, .typed = LineStep,
       .afterUndoRedo = FollowChainAfterUndoRedo, .snaps = {.perpendicularAndTangent = true},
       .prompts = {{At(0), "(Enter beginning point of line:)"}, {At(1), "(Enter ending point of line:)"}}},
      // A typed distance ends the measured segment at the point laid off.
      {.funcName = "Measure Distance", .step = LineStep, .preview = LinePreview, .typed = LineStep,
       .showsDistance = true,
       .prompts = {{At(0), "(Enter beginning point of line:)"}, {At(1), "(Enter ending point of line:)"}}},
      {.funcName = "2pt. Circle", .step = Circle2ptStep, .preview = Circle2ptPreview, .typed = Circle2ptStep,
       .prompts = {{At(0), "(Enter center of circle:)"}, {At(1), "(Enter radius of circle:)"}}},
      {.funcName = "3pt. Circle", .step = Circle3ptStep, .preview = Circle3ptPreview, .orthoExempt = kNoOrtho,
       .snaps = kPlainSnaps,
       .prompts = {
           {At(0), "(Enter first point on circle:)"}, {At(1), "(Enter second point on circle:)"},
           {At(2), "(Enter last point on circle:)"}}},
      {.funcName = "2pt. Arc", .step = Arc2ptStep, .preview = Arc2ptPreview, .typed = Arc2ptStep,
       .prompts = {
           {At(0), "(Enter center of arc:)"}, {At(1), "(Enter radius of arc:)"}, {At(2), "(Enter end of arc:)"}}},
      {.funcName = "3pt. Arc", .step = Arc3ptStep, .preview = Arc3ptPreview, .orthoExempt = kNoOrtho,
       .snaps = kPlainSnaps,
       .prompts = {
           {At(0), "(Enter first point on arc:)"}, {At(1), "(Enter second point on arc:)"},
           {At(2), "(Enter last point on arc:)"}}},
      // Its second point turns the ortho angle along the first axis for the third; leaving the
      // ellipse half made, or starting it afresh, gives the user's ortho back.
      {.funcName = "Ellipse", .step = EllipseStep, .preview = EllipsePreview, .typed = EllipseStep,
       .onLeave = RestoreUserOrtho, .onRestart = RestoreUserOrtho,
       .prompts = {
           {At(0), "(Enter beginning point of first axis:)"}, {At(1), "(Enter ending point of first axis:)"},
           {At(2), "(Enter ending point of second axis:)"}}},
      {.funcName = "Curve", .step = CurveStep, .preview = CurvePreview,
       .afterUndoRedo = FollowChainAfterUndoRedo, .orthoExempt = kNoOrtho, .snaps = kPlainSnaps,
       .prompts = {{At(0), "(Enter first point on curve:)"}, {From(1), "(Enter next point on curve:)"}}},
      {.funcName = "Point", .step = PointStep, .orthoExempt = kNoOrthoOnClicks,
       .snaps = {.objectPlain = StepSet::All()},
       .prompts = {{kEvery, "(Enter point:)"}}},
      {.funcName = "Ortho Angle Match", .step = AngleMatchStep, .preview = AngleMatchPreview, .orthoExempt = kNoOrtho,
       .snaps = {.pointPlain = StepSet::All()},
       .prompts = {
           {At(0), "(Enter beginning point of match line:)"}, {At(1), "(Enter ending point of match line:)"}}},
      {.funcName = "Text Rotation Match", .step = AngleMatchStep, .preview = AngleMatchPreview,
       .orthoExempt = kNoOrtho,
       .prompts = {
           {At(0), "(Enter beginning point of match line:)"}, {At(1), "(Enter ending point of match line:)"}}},
      // Before its centre the entry line takes the number of sides.
      {.funcName = "Polygon", .step = PolygonStep, .preview = PolygonPreview, .typed = PolygonStep,
       .keyPress = SideCountKeyPress, .onStart = startPolygon, .entry = {.atStart = EntryValue::SideCount},
       .keysTaken = kEvery,
       .prompts = {{At(0), {}, PolygonPrompt}, {At(1), "(Enter (1) corner of polygon:)"}}},
      {.funcName = "Multiple Lines", .step = MultipleLinesStep, .preview = MultipleLinesPreview,
       .typed = MultipleLinesStep, .afterUndoRedo = MultipleLinesAfterUndoRedo,
       .prompts = {
           {At(0), "(Enter beginning point of reference line:)"},
           {From(1), "(Enter ending point of reference line:)"}}},
      // Its one click is the first point of its run: there is no base point to turn it about.
      {.funcName = "Create Multiple Lines", .step = CreateMultipleLinesStep, .keyPress = EveryKeyStartsEntryLine,
       .orthoExempt = kNoOrthoOnClicks, .entry = Always(EntryValue::StyleName), .keysTaken = kEvery,
       .prompts = {{At(0), "(Enter Multiple Lines Name:)"}, {At(1), "(Enter reference point:)"}}},
      // Only the dimension-line position (step 3) is turned; the rubber band shows at step 2.
      {.funcName = "Ortho Dimension", .step = OrthoDimensionStep, .preview = OrthoDimensionPreview,
       .typed = OrthoDimensionStep, .onStart = startWithNoSnappedPoint,
       .orthoExempt = {.onClick = StepSet::AllBut(3)}, .snaps = kPlainSnaps,
       .blankHandOver = BlankHandOver::Snapped,
       .prompts = {
           {At(0), "(Enter first dimension point:)"}, {At(1), "(Enter next dimension point:)"},
           {At(2), "(Enter off-set point:)"}, {From(3), "(Enter next dimension point:)"}}},
      {.funcName = "Place Text", .step = PlaceTextStep, .preview = PlaceTextPreview, .text = DrawTypedText,
       .keyPress = PlaceTextKeyPress, .onStart = startPlaceText, .orthoExempt = kNoOrtho, .basePointEnds = false,
       .snaps = {.objectPlain = StepSet::All()},
       .prompts = {
           {At(0), "(Enter location of text line:)"}, {At(1), "(Enter text:)"},
           {At(2), "(Enter new location of text line:)"}}},
      // Its pick finds the arc or circle to dimension and leaves the selection alone.
      {.funcName = "Radial Dimension", .step = RadialDimensionStep, .preview = RadialDimensionPreview,
       .orthoExempt = kNoOrtho, .snaps = kPlainSnaps, .pick = PickRule::Find,
       .prompts = {{At(0), "(Click near circle or arc:)"}, {At(1), "(Enter shoulder point:)"}}},
      {.funcName = "Leader", .step = LeaderStep, .preview = LeaderPreview, .text = DrawLeaderText,
       .keyPress = LeaderKeyPress, .onEnd = forgetLeaderNote, .onStart = startLeader, .orthoExempt = kNoOrtho,
       .snaps = kPlainSnaps, .keysTaken = kEvery,
       .prompts = {
           {At(0), "(Enter leader text:)"}, {At(1), "(Enter beginning point of leader:)"},
           {At(2), "(Enter shoulder point:)"}}},
      {.funcName = "Angular Dimension", .step = AngularDimensionStep, .preview = AngularDimensionPreview,
       .onStart = startWithNoSnappedPoint, .orthoExempt = kNoOrtho, .snaps = kPlainSnaps,
       .blankHandOver = BlankHandOver::Snapped,
       .prompts = {
           {At(0), "(Enter point of angle:)"}, {At(1), "(Enter first vertex:)"}, {At(2), "(Enter second vertex:)"},
           {At(3), "(Enter off-set point:)"}}},
      // Its pick leaves the step at 0 with the text under edit: keys are taken at every step,
      // and change nothing while no text is picked.
      {.funcName = "Text Edit", .step = TextEditStep, .text = DrawEditedTextEntity, .keyPress = TextEditKeyPress,
       .onLeave = EndTextEdit, .onStart = startTextEdit, .orthoExempt = kNoOrthoOnClicks,
       .deselectOnReturn = true, .keysTaken = kEvery, .pick = PickRule::ToggleText, .drawsSelectedTexts = true,
       .prompts = {{At(0), "(Click near upper-left of text:)"}, {From(1), "(Edit text:)"}}},
      {.funcName = "Text Size", .typed = SetTextSize, .onStart = ShowTextSizeInText3, .distanceIsValue = true,
       .prompts = {{kEvery, {}, TextSizePrompt}}},
      {.funcName = "Arrow Size", .typed = SetArrowSize, .onStart = ShowArrowSizeInText3, .distanceIsValue = true,
       .prompts = {{kEvery, {}, ArrowSizePrompt}}},

      // Hatches, associates and areas.
      {.funcName = "Create Hatch", .step = CreateHatchStep, .keyPress = EveryKeyStartsEntryLine,
       .orthoExempt = kNoOrthoOnClicks, .entry = Always(EntryValue::HatchName), .keysTaken = kEvery,
       .prompts = {
           {At(0), "(Enter new hatch name:)"}, {At(1), "(Enter upper-left corner of hatch:)"},
           {At(2), "(Enter lower-right corner of hatch:)"}}},
      {.funcName = "Place Hatch", .step = PlaceHatchStep, .preview = PlaceHatchPreview,
       .onStart = startWithNoBoundary, .snaps = {.boundary = BoundaryVertices::PointAndMidpointSnaps},
       .prompts = {
           {At(0), "(Enter the first point on the boundary:)"}, {From(1), "(Enter the next point on the boundary:)"}}},
      {.funcName = "Hatch Scale", .entry = Always(EntryValue::HatchScale),
       .prompts = {{kEvery, {}, HatchScalePrompt}}},
      {.funcName = "Place Associate", .step = PlaceAssociateStep, .preview = PlaceAssociatePreview,
       .orthoExempt = kNoOrtho, .basePointEnds = false, .snaps = kPlainSnaps,
       .prompts = {{At(0), "(Select associate from list:)"}, {At(1), "(Enter location of associate:)"}}},
      {.funcName = "Create Associate", .step = CreateAssociateStep, .keyPress = EveryKeyStartsEntryLine,
       .orthoExempt = kNoOrthoOnClicks, .snaps = kPlainSnaps, .entry = Always(EntryValue::AssociateName),
       .keysTaken = kEvery,
       .prompts = {{At(0), "(Enter new associate name:)"}, {At(1), "(Enter associate reference point:)"}}},
      {.funcName = "Measure Area", .step = MeasureAreaStep, .preview = MeasureAreaPreview,
       .onStart = startWithNoBoundary, .orthoExempt = kNoOrtho,
       .snaps = {.pointPlain = StepSet::All(), .boundary = BoundaryVertices::PointSnap},
       .prompts = {
           {At(0), "(Enter first point on boundary:)"},
           {At(1), "(Enter next point on boundary) Snap first point to finish:)"}}},

      // Edits.
      {.funcName = "Copy", .step = CopyMoveStep, .preview = CopyMovePreview, .typed = CopyMoveStep,
       .prompts = {
           {At(0), "(Enter reference point:)"}, {At(1), "(Enter new reference point:)"},
           {From(2), "(Left click for another copy:)"}}},
      {.funcName = "Move", .step = CopyMoveStep, .preview = CopyMovePreview, .typed = CopyMoveStep,
       .prompts = {{At(0), "(Enter reference point:)"}, {At(1), "(Enter new reference point:)"}}},
      {.funcName = "Break", .step = BreakStep, .orthoExempt = kNoOrthoOnClicks, .snaps = kPlainSnaps,
       .prompts = {{At(0), "(Enter first break point:)"}, {At(1), "(Enter second break point:)"}}},
      {.funcName = "Trim", .step = TrimStep, .orthoExempt = kNoOrthoOnClicks,
       .prompts = {{kEvery, "(Click near object to which to trim:)"}}},
      // Steps 1 and 2 are the window corners and step 3 the reference point, all taken as
      // clicked; the new point (step 4) follows the ortho directions and the snaps' ray.
      {.funcName = "Stretch", .step = StretchStep, .preview = StretchPreview, .typed = StretchTypedPoint,
       .orthoExempt = {.onClick = StepSet::Only(3), .onMove = StepSet::Below(3)},
       .snaps = {.pointPlain = StepSet::Below(4), .objectPlain = StepSet::Below(4)},
       .prompts = {
           {At(0), "(Place window around points to be moved:)"}, {At(2), "(Enter reference point:)"},
           {At(3), "(Enter new reference point:)"}}},
      {.funcName = "Mirror Copy", .step = MirrorCopyStep, .preview = MirrorCopyPreview,
       .prompts = {{At(0), "(Enter beginning of mirror line:)"}, {At(1), "(Enter end of mirror line:)"}}},
      // Degrees count only once the centre is given: before it they would turn about a stale point.
      {.funcName = "Radial Copy", .step = RadialCopyRotateClick, .typed = RadialCopyRotateStep,
       .orthoExempt = kNoOrthoOnClicks,
       .entry = {.first = EntryValue::Degrees, .second = EntryValue::Copies, .later = EntryValue::None},
       .prompts = {
           {At(0), "(Enter center of rotation:)"}, {At(1), "(Enter total number of degrees:)"},
           {At(2), "(Enter total number of copies:)"}}},
      {.funcName = "Rotate", .step = RadialCopyRotateClick, .typed = RadialCopyRotateStep,
       .orthoExempt = kNoOrthoOnClicks,
       .entry = {.first = EntryValue::Degrees, .second = EntryValue::None, .later = EntryValue::None},
       .prompts = {{At(0), "(Enter center of rotation:)"}, {At(1), "(Enter number of degrees:)"}}},
      {.funcName = "Scale", .step = ScaleClick, .typed = ScaleStep, .orthoExempt = kNoOrthoOnClicks,
       .entry = {.first = EntryValue::XFactor, .second = EntryValue::YFactor, .later = EntryValue::None},
       .prompts = {{At(0), "(Enter reference point:)"}, {At(1), "(Enter X scale:)"}, {At(2), "(Enter Y scale:)"}}},
      // A typed distance is the radius of the fillets to come.
      {.funcName = "Fillet", .step = FilletStep, .typed = SetFilletRadius, .keyPress = EveryKeyStartsRadius,
       .orthoExempt = kNoOrthoOnClicks, .keysTaken = kEvery, .distanceIsValue = true,
       .prompts = {{kEvery, {}, FilletPrompt}}},
      // A typed distance is the offset: it makes the copies and ends the function.
      {.funcName = "Concentric Copy", .typed = ConcentricCopyStep, .distanceIsValue = true,
       .prompts = {{kEvery, "(Enter off-set distance:)"}}},
      {.funcName = "Change"},
      {.funcName = "Move Dimension Text", .step = MoveDimensionTextStep, .preview = MoveDimensionTextPreview,
       .orthoExempt = kNoOrtho, .blankHandOver = BlankHandOver::Nothing},

      // The engine's own functions.
      {.funcName = "Object Select", .step = PickNearestEntity, .click = ClickRoute::Pick, .selects = true,
       .prompts = {{kEvery, "(Click near object:)"}}},
      {.funcName = "Window Select", .click = ClickRoute::WindowCorners, .selects = true,
       .prompts = {{At(0), "(Place window around objects:)"}, {At(1), "(Enter opposite corner of window:)"}}},
      {.funcName = "Window Select Filtered", .click = ClickRoute::WindowCorners, .selects = true, .usesFilter = true,
       .prompts = {{At(0), "(Place window around objects:)"}, {At(1), "(Enter opposite corner of window:)"}}},
      {.funcName = kBlankLineFunction, .step = BlankLineStep, .preview = BlankLinePreview,
       .keyPress = BlankLineKeyPress, .click = ClickRoute::BlankLine, .keysTaken = StepSet::None()},
  };
  return kTable;
}

}  // namespace tav
