#include "files/drawing_reader.h"

#include <algorithm>
#include <cmath>

#include "database/entity_store.h"
#include "database/journal.h"
#include "database/no_name.h"
#include "database/number_text.h"
#include "database/settings.h"
#include "engine/geometry.h"
#include "edits/copy_move.h"
#include "edits/edit_frame.h"
#include "engine/leave_function.h"
#include "engine/text_anchor.h"
#include "files/drawing_extents.h"
#include "files/drawing_offset.h"
#include "files/file_form.h"
#include "platform/canvas.h"
#include "platform/file_system.h"
#include "program/entry_message.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"
#include "settingsui/colours.h"
#include "settingsui/layers.h"
#include "settingsui/name_lists.h"
#include "settingsui/settings_display.h"

namespace tav {

namespace {


bool RowsInTable(const EntityRecord& r) {
  if (!validLibraryRow(r.layer)) return false;
  if (r.type != kLayerNameType) return true;
  const double row = LayerNameRow(r.x1);
  return row >= 0 && row < kLibraryRows;
}

// The fields of a header that hold no setting (entY4 to entAngle3, the offset among them): an
// older or another program's file may leave any bytes there, so one that holds no number is read
// as 0 instead of refusing the file. The offset is taken from them before (OffsetOfHeader).
void ClearHeaderNonNumbers(EntityRecord& h) {
  for (float* v : {&h.y4, &h.x5, &h.y5, &h.termStyle, &h.arrowSize, &h.radius})
    if (!std::isfinite(*v)) *v = 0;
  for (double* v : {&h.angle1, &h.angle2, &h.angle3})
    if (!std::isfinite(*v)) *v = 0;
}

std::int16_t IntegerSetting(float v) { return std::int16_t(std::clamp(roundHalfEven(v), -32768.0, 32767.0)); }

// The justification of new text: one no menu gives (a file written elsewhere, or damaged) is
// left, as a text of that justification stands.
std::int16_t JustificationSetting(float v) {
  const std::int16_t justification = IntegerSetting(v);
  return ReadJustification(justification) == Justification::Left ? 0 : justification;
}

// Moves a record into a slot; the fields a file does not keep start as an entity's own: no
// associate name, no DXF block.
void StoreInSlot(Program& p, int slot, EntityRecord& r) {
  StoreRecord(p, slot, r, kEntityLayout);
  p.entAssoc[slot] = kNoName;
  p.entBlock[slot].clear();
  if (p.entColour[slot] == kLightGrey) p.entColour[slot] = kWhite;
  p.entStatus[slot] = Status::On;
}

void ApplyHeader(Program& p) {
  p.textSize = p.entX1[0];
  p.arrowSize = p.entY1[0];
  p.dimStyle = IntegerSetting(p.entX2[0]);
  p.textJust = JustificationSetting(p.entY2[0]);
  p.numTolerance = p.entX3[0];
  p.decimalComma = IntegerSetting(p.entY3[0]);
  p.angleFormat = IntegerSetting(p.entX4[0]);
  p.textFont = p.entFont[0];
  p.numStyle = p.entText[0];
  p.workLayer = p.entLayer[0];
  p.curColour = p.entColour[0];
  p.curStyle = p.entStyle[0];
  ShowSettings(p);
  ApplyDecimalSeparator(p);
}

// Puts a point worked out from a slot's other fields into the slot, unless it comes out beyond
// the range of a float (a text too wide for a number, the midpoint of two ends near that
// limit): then the slot keeps the point it was read with, so that every number of the drawing
// is one a file holds and the drawing, saved, opens again.
void SetDerivedPoint(float& x, float& y, double newX, double newY) {
  const float fx = float(newX);
  const float fy = float(newY);
  if (std::isfinite(fx) && std::isfinite(fy)) x = fx, y = fy;
}

// A text read from a file gets its anchor worked out again from where it is drawn, whatever
// anchor the file held (a drawing written before a text's anchor followed its drawn length holds
// another), so that an edit that changes nothing leaves it in place; an allowance shorter than
// its length is mended, before anything is drawn. Other types are left as read.
void StandReadText(Program& p, int i) {
  RecomputeTextAnchor(p, i);
  MendTextWidth(p, i);
}

// Rows 0..highest are rebuilt as shown, unused and named by number, then named and marked
// used from the drawing; the Selection List lists them and layCount counts them.
void RebuildLayers(Program& p, int highest) {
  ResetLayerRows(p, highest + 1);
  for (int i = 1; i < p.entCount; ++i) {
    StandReadText(p, i);
    const EntityType type = p.entType[i];
    if (type == kLayerNameType)
      p.layName[int(LayerNameRow(p.entX1[i]))] = p.entText[i];
    else if (IsDrawnType(type))
      p.layUsed[p.entLayer[i]] = "Yes:";
  }
  MainForm& f = p.frmMain;
  ListLayers(p, "Set Working Layer");
  // The header may name a working layer beyond every row the drawing uses: no line to show.
  if (p.workLayer > highest) f.Combo3.text.clear();
}

void CommitOpen(Program& p, std::vector<EntityRecord>& records) {
  p.drawingOffset = OffsetOfHeader(records.front());
  EmptyJournal(p);
  p.unnameAllSlots();
  p.prepareSlots(int(records.size()));
  for (int slot = 0; slot < int(records.size()); ++slot) {
    StoreInSlot(p, slot, records[slot]);
    p.layUsed[p.entLayer[slot]] = "Yes:";
  }
  p.entCount = std::int32_t(records.size());
  MarkDrawingSaved(p);

  int highest = 0;
  Extents extents;
  for (int i = 1; i < p.entCount; ++i) {
    if (p.entType[i] == kLayerNameType) highest = std::max(highest, int(LayerNameRow(p.entX1[i])));
    highest = std::max(highest, int(p.entLayer[i]));
    AddEntityExtents(p, i, extents);
  }
  FitViewToExtents(p, extents);
  ApplyHeader(p);
  RebuildLayers(p, highest);

  RedrawAll(p);
  UpdateMemoryGauge(p);
  for (int i = 1; i < p.entCount; ++i) {
    if (p.entType[i] == EntityType::Line)
      SetDerivedPoint(p.entX3[i], p.entY3[i], (p.entX1[i] + p.entX2[i]) / 2, (p.entY1[i] + p.entY2[i]) / 2);
    else if (p.entType[i] == EntityType::Circle)
      SetDerivedPoint(p.entX2[i], p.entY2[i], p.entX1[i] - p.entRadius[i], p.entY1[i]);
  }
  SetFocus(p, "pic1");
}

// A layer file moved by another offset than the drawing's lands where it lies in the world both
// came from: its entities move by the difference, as Move moves them. Whether it moved.
bool MoveLoadedLayer(Program& p, int first, const DrawingOffset& loaded) {
  if (loaded == p.drawingOffset) return false;
  const double dx = loaded.x - p.drawingOffset.x, dy = loaded.y - p.drawingOffset.y;
  for (int i = first; i < p.entCount; ++i) DisplaceEntity(p, i, dx, dy);
  return true;
}

// Where the loaded entities from `first` on lie too far from the drawing's origin to keep their
// detail (FarMoveOrigin, a side of 0 counting as an inch), the entry line says so; they are
// loaded all the same. Judged by where they stand once loaded: a text by the anchor it was given.
void SayIfLoadedFar(Program& p, int first) {
  ExtentBox box{};
  for (int i = first; i < p.entCount; ++i) {
    const EntityPoints points = StoredPoints(p, i);
    for (int k : PointsOfType(p.entType[i])) box.add(points[std::size_t(k)].x, points[std::size_t(k)].y);
  }
  if (FarMoveOrigin(box, 12)) ShowMessageOverTypedValue(p, "Loaded far from the drawing: it may lose detail.");
}

void CommitLayer(Program& p, std::vector<EntityRecord>& records, int row, const DrawingOffset& offset) {
  const int first = p.entCount;
  for (EntityRecord& r : records) {
    StoreInSlot(p, p.entCount, r);
    p.entLayer[p.entCount] = std::int16_t(row);
    ++p.entCount;
  }
  const bool moved = MoveLoadedLayer(p, first, offset);
  // The texts are stood where they lie in the drawing, after the move: an anchor worked out
  // before it would be moved with the rounding of where it lands, and the text placed from it
  // no longer starts where it is drawn.
  for (int i = first; i < p.entCount; ++i) StandReadText(p, i);
  if (moved) SayIfLoadedFar(p, first);
  p.layUsed[row] = "Yes:";
  // Only an entity added is work to save; the row marked used is not kept by a save.
  if (p.entCount > first) CountDrawingChange(p);
  FillLayerList(p, p.layCount - 1);
  RedrawAll(p);
  UpdateMemoryGauge(p);
}

}  // namespace

FileResult ParseDrawing(std::string_view bytes, DrawingReadMode mode, int capacity,
                        std::vector<EntityRecord>& records, DrawingOffset* offset) {
  records.clear();
  records.reserve(std::min<std::size_t>(bytes.size() / 90 + 1, std::size_t(std::max(capacity, 0))));
  if (offset) *offset = {};
  const auto takeHeader = [&](EntityRecord& first) {
    if (offset) *offset = OffsetOfHeader(first);
    if (first.type == kHeaderType) ClearHeaderNonNumbers(first);
  };
  return ParseRecords<EntityRecord>(bytes, kEntityLayout, [&](EntityRecord& r) {
    if (mode == DrawingReadMode::LoadLayer) {
      if (r.type == kHeaderType || r.type == kLayerNameType) return FileResult::Done;
    } else if (!RowsInTable(r)) {
      return FileResult::Damaged;
    }
    if (int(records.size()) >= capacity) return FileResult::TooMany;
    records.push_back(std::move(r));
    return FileResult::Done;
  }, takeHeader);
}

FileResult ReadDrawingFile(Program& p, const std::string& path, DrawingReadMode mode, int layerRow) {
  if (mode != DrawingReadMode::Open && !p.layerListed(layerRow)) return FileResult::LayerNotListed;
  const std::optional<std::string> bytes = p.platform.files.readFile(path);
  if (!bytes) return FileResult::NotRead;
  return ReadDrawingBytes(p, *bytes, mode, layerRow);
}

FileResult ReadDrawingBytes(Program& p, std::string_view bytes, DrawingReadMode mode, int layerRow) {
  const bool open = mode == DrawingReadMode::Open;
  if (!open && !p.layerListed(layerRow)) return FileResult::LayerNotListed;
  const int capacity = open ? kEntitySlots : p.freeSlots();
  std::vector<EntityRecord> records;
  DrawingOffset offset;
  if (FileResult result = ParseDrawing(bytes, mode, capacity, records, &offset); result != FileResult::Done)
    return result;
  if (open) {
    EndFunctionForNewDrawing(p);
    CommitOpen(p, records);
    DrawingReplaced(p);
  } else {
    CommitLayer(p, records, layerRow, offset);
  }
  return FileResult::Done;
}

}  // namespace tav
