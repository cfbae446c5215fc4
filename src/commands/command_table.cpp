// The row of every function a palette button, menu entry, Edits-palette button, value box or
// Selection List choice can make current. A new command fills in its procedures here; the
// engine finds the row by the current funcName and reads everything it does differently for
// the function from it. A function without procedures yet keeps its rules, so that its clicks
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
#include "commands/text_edit.h"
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

}  // namespace

std::span<const CommandProcs> CommandTable() {
  static const CommandProcs kTable[] = {
      // Drawing commands.
      {.funcName = "Line", .step = LineStep, .preview = LinePreview, .typed = LineStep,
       .snaps = {.perpendicularAndTangent = true}},
      // A typed distance ends the measured segment at the point laid off.
      {.funcName = "Measure Distance", .step = LineStep, .preview = LinePreview, .typed = LineStep,
       .showsDistance = true},
      {.funcName = "2pt. Circle", .step = Circle2ptStep, .preview = Circle2ptPreview, .typed = Circle2ptStep},
      {.funcName = "3pt. Circle", .step = Circle3ptStep, .preview = Circle3ptPreview, .orthoExempt = kNoOrtho,
       .snaps = kPlainSnaps, .noTypedDistance = true},
      {.funcName = "2pt. Arc", .step = Arc2ptStep, .preview = Arc2ptPreview, .typed = Arc2ptStep},
      {.funcName = "3pt. Arc", .step = Arc3ptStep, .preview = Arc3ptPreview, .orthoExempt = kNoOrtho,
       .snaps = kPlainSnaps, .noTypedDistance = true},
      // Its second point turns the ortho angle along the first axis for the third; leaving the
      // ellipse half made gives the user's ortho back.
      {.funcName = "Ellipse", .step = EllipseStep, .preview = EllipsePreview, .typed = EllipseStep,
       .onLeave = RestoreUserOrtho},
      {.funcName = "Curve", .step = CurveStep, .preview = CurvePreview, .orthoExempt = kNoOrtho,
       .snaps = kPlainSnaps, .noTypedDistance = true},
      {.funcName = "Point", .step = PointStep, .orthoExempt = kNoOrthoOnClicks,
       .snaps = {.objectPlain = StepSet::All()}, .noTypedDistance = true},
      {.funcName = "Ortho Angle Match", .step = AngleMatchStep, .preview = AngleMatchPreview, .orthoExempt = kNoOrtho,
       .snaps = {.pointPlain = StepSet::All()}, .noTypedDistance = true},
      {.funcName = "Text Rotation Match", .step = AngleMatchStep, .preview = AngleMatchPreview,
       .orthoExempt = kNoOrtho, .noTypedDistance = true},
      // Before its centre the entry line takes the number of sides.
      {.funcName = "Polygon", .step = PolygonStep, .preview = PolygonPreview, .typed = PolygonStep,
       .keyPress = SideCountKeyPress, .entry = {.atStart = EntryValue::SideCount}},
      {.funcName = "Multiple Lines", .step = MultipleLinesStep, .preview = MultipleLinesPreview,
       .typed = MultipleLinesStep},
      // Its one click is the first point of its run: there is no base point to turn it about.
      {.funcName = "Create Multiple Lines", .step = CreateMultipleLinesStep, .keyPress = EveryKeyStartsEntryLine,
       .orthoExempt = kNoOrthoOnClicks, .entry = Always(EntryValue::StyleName)},
      // Only the dimension-line position (step 3) is turned; the rubber band shows at step 2.
      {.funcName = "Ortho Dimension", .step = OrthoDimensionStep, .preview = OrthoDimensionPreview,
       .typed = OrthoDimensionStep, .orthoExempt = {.onClick = StepSet::AllBut(3)}, .snaps = kPlainSnaps,
       .blankHandOver = BlankHandOver::Snapped},
      {.funcName = "Place Text", .step = PlaceTextStep, .preview = PlaceTextPreview, .text = DrawTypedText,
       .keyPress = PlaceTextKeyPress, .orthoExempt = kNoOrtho, .basePointEnds = false,
       .snaps = {.objectPlain = StepSet::All()}},
      // Its pick finds the arc or circle to dimension and leaves the selection alone.
      {.funcName = "Radial Dimension", .step = RadialDimensionStep, .preview = RadialDimensionPreview,
       .orthoExempt = kNoOrtho, .snaps = kPlainSnaps, .pick = PickRule::Find},
      {.funcName = "Leader", .step = LeaderStep, .preview = LeaderPreview, .text = DrawLeaderText,
       .keyPress = LeaderKeyPress, .orthoExempt = kNoOrtho, .snaps = kPlainSnaps},
      {.funcName = "Angular Dimension", .step = AngularDimensionStep, .preview = AngularDimensionPreview,
       .orthoExempt = kNoOrtho, .snaps = kPlainSnaps, .blankHandOver = BlankHandOver::Snapped},
      {.funcName = "Text Edit", .step = TextEditStep, .text = DrawEditedTextEntity, .keyPress = TextEditKeyPress,
       .onLeave = EndTextEdit, .orthoExempt = kNoOrthoOnClicks,
       .deselectOnReturn = true, .pick = PickRule::ToggleText, .drawsSelectedTexts = true},
      {.funcName = "Text Size", .typed = SetTextSize, .distanceIsValue = true},
      {.funcName = "Arrow Size", .typed = SetArrowSize, .distanceIsValue = true},

      // Hatches, associates and areas.
      {.funcName = "Create Hatch", .step = CreateHatchStep, .keyPress = EveryKeyStartsEntryLine,
       .orthoExempt = kNoOrthoOnClicks, .entry = Always(EntryValue::HatchName)},
      {.funcName = "Place Hatch", .step = PlaceHatchStep, .preview = PlaceHatchPreview,
       .snaps = {.boundary = BoundaryVertices::PointAndMidpointSnaps}},
      {.funcName = "Hatch Scale", .entry = Always(EntryValue::HatchScale)},
      {.funcName = "Place Associate", .step = PlaceAssociateStep, .preview = PlaceAssociatePreview,
       .orthoExempt = kNoOrtho, .basePointEnds = false, .snaps = kPlainSnaps},
      {.funcName = "Create Associate", .step = CreateAssociateStep, .keyPress = EveryKeyStartsEntryLine,
       .orthoExempt = kNoOrthoOnClicks, .snaps = kPlainSnaps, .entry = Always(EntryValue::AssociateName)},
      {.funcName = "Measure Area", .step = MeasureAreaStep, .preview = MeasureAreaPreview, .orthoExempt = kNoOrtho,
       .snaps = {.pointPlain = StepSet::All(), .boundary = BoundaryVertices::PointSnap}},

      // Edits.
      {.funcName = "Copy", .step = CopyMoveStep, .preview = CopyMovePreview, .typed = CopyMoveStep},
      {.funcName = "Move", .step = CopyMoveStep, .preview = CopyMovePreview, .typed = CopyMoveStep},
      {.funcName = "Break", .step = BreakStep, .orthoExempt = kNoOrthoOnClicks, .snaps = kPlainSnaps},
      {.funcName = "Trim", .step = TrimStep, .orthoExempt = kNoOrthoOnClicks},
      // Steps 1 and 2 are the window corners and step 3 the reference point, all taken as
      // clicked; the new point (step 4) follows the ortho directions and the snaps' ray.
      {.funcName = "Stretch", .step = StretchStep, .preview = StretchPreview, .typed = StretchStep,
       .orthoExempt = {.onClick = StepSet::Only(3), .onMove = StepSet::Below(3)},
       .snaps = {.pointPlain = StepSet::Below(4), .objectPlain = StepSet::Below(4)}},
      {.funcName = "Mirror Copy", .step = MirrorCopyStep, .preview = MirrorCopyPreview},
      // Degrees count only once the centre is given: before it they would turn about a stale point.
      {.funcName = "Radial Copy", .step = RadialCopyRotateClick, .typed = RadialCopyRotateStep,
       .orthoExempt = kNoOrthoOnClicks,
       .entry = {.first = EntryValue::Degrees, .second = EntryValue::Copies, .later = EntryValue::None}},
      {.funcName = "Rotate", .step = RadialCopyRotateClick, .typed = RadialCopyRotateStep,
       .orthoExempt = kNoOrthoOnClicks,
       .entry = {.first = EntryValue::Degrees, .second = EntryValue::None, .later = EntryValue::None}},
      {.funcName = "Scale", .step = ScaleClick, .typed = ScaleStep, .orthoExempt = kNoOrthoOnClicks,
       .entry = {.first = EntryValue::XFactor, .second = EntryValue::YFactor, .later = EntryValue::None}},
      // A typed distance is the radius of the fillets to come.
      {.funcName = "Fillet", .step = FilletStep, .typed = SetFilletRadius, .keyPress = EveryKeyStartsEntryLine,
       .orthoExempt = kNoOrthoOnClicks, .distanceIsValue = true},
      // A typed distance is the offset: it makes the copies and ends the function.
      {.funcName = "Concentric Copy", .typed = ConcentricCopyStep, .distanceIsValue = true},
      {.funcName = "Change"},
      {.funcName = "Move Dimension Text", .step = MoveDimensionTextStep, .preview = MoveDimensionTextPreview,
       .orthoExempt = kNoOrtho, .blankHandOver = BlankHandOver::Nothing},

      // The engine's own functions.
      {.funcName = "Object Select", .step = PickNearestEntity, .click = ClickRoute::Pick, .selects = true},
      {.funcName = "Window Select", .click = ClickRoute::WindowCorners, .selects = true},
      {.funcName = "Window Select Filtered", .click = ClickRoute::WindowCorners, .selects = true, .usesFilter = true},
      {.funcName = kBlankLineFunction, .step = BlankLineStep, .preview = BlankLinePreview,
       .keyPress = BlankLineKeyPress, .click = ClickRoute::BlankLine},
  };
  return kTable;
}

}  // namespace tav
