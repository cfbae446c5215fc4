/*
 * Builds the bytes of a drawing file from the program's entity slots and writes them to disk.
 * DrawingHeaderOf copies slot 0 and overwrites it with the current drawing settings.
 * StoreSettingsInHeader puts that header back into slot 0 before a write, so EncodeDrawing, which
 * reloads slot 0 as the header, carries the settings. AppendDrawingRecords encodes the header,
 * then each slot the mode keeps, and calls the spill hook after every record. WriteDrawingFile
 * then changes the selection and the saved state according to the mode.
 */
#include "files/drawing_writer.h"

#include "database/journal.h"
#include "engine/selection.h"
#include "files/drawing_offset.h"
#include "files/records.h"
#include "platform/file_system.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// Only a capacity hint for reserve; records longer than this just make the string grow.
constexpr std::size_t kTypicalRecordBytes = 100;

// Whole keeps on, off and selected slots; Selected keeps selected slots plus every layer-name
// record whatever its status; Layer keeps the slots of layerRow with any status except Out.
bool Keeps(const Program& p, int slot, DrawingSaveMode mode, int layerRow) {
  const Status s = p.entStatus[slot];
  switch (mode) {
    case DrawingSaveMode::Whole: return s == Status::On || s == Status::Off || s == Status::Sel;
    case DrawingSaveMode::Selected: return s == Status::Sel || p.entType[slot] == kLayerNameType;
    case DrawingSaveMode::Layer: return p.entLayer[slot] == layerRow && s != Status::Out;
  }
  // Reached only when mode holds a value outside the three enumerators.
  return false;
}

}  // namespace

EntityView DrawingHeaderOf(const Program& p) {
  EntityView h;
  LoadRecord(p, 0, h, kEntityViewLayout);
  h.x1 = p.textSize;
  h.y1 = p.arrowSize;
  h.x2 = float(p.dimStyle);
  h.y2 = float(p.textJust);
  h.x3 = p.numTolerance;
  h.y3 = float(p.decimalComma);
  h.x4 = float(p.angleFormat);
  h.font = p.textFont;
  h.text = p.numStyle;
  h.layer = p.workLayer;
  h.colour = p.curColour;
  h.style = p.curStyle;
  h.type = kHeaderType;
  h.angle1 = p.drawingOffset.x;
  h.angle2 = p.drawingOffset.y;
  h.angle3 = kOffsetMarker;
  return h;
}

void StoreSettingsInHeader(Program& p) {
  EntityView h = DrawingHeaderOf(p);
  StoreRecord(p, 0, h, kEntityViewLayout);
  p.entStatus[0] = Status::On;
}

bool AppendDrawingRecords(std::string& out, const Program& p, const EntityView& header, DrawingSaveMode mode,
                          int layerRow, RecordSpill spill) {
  const auto spilled = [&] {
    if (spill.spill) spill.spill(out, spill.context);
  };
  // The header's cut flag starts the result, and each record ORs its own in, so a cut anywhere is
  // reported.
  bool cut = EncodeRecord(out, header, kEntityViewLayout);
  spilled();
  // Slots past kLastEntitySlot are never written, even when entCount is larger; slot 0 is skipped
  // because the header stands for it.
  const int end = std::min(p.entCount, kLastEntitySlot + 1);
  EntityView row;
  for (int slot = 1; slot < end; ++slot) {
    if (!Keeps(p, slot, mode, layerRow)) continue;
    LoadRecord(p, slot, row, kEntityViewLayout);
    cut |= EncodeRecord(out, row, kEntityViewLayout);
    spilled();
  }
  return cut;
}

std::string EncodeDrawing(const Program& p, DrawingSaveMode mode, int layerRow, bool* textCut) {
  const int end = std::min(p.entCount, kLastEntitySlot + 1);
  std::string out;
  // With max(end, 1), even an empty drawing reserves one record; for example, end 50 reserves 5000
  // bytes.
  out.reserve(std::size_t(std::max(end, 1)) * kTypicalRecordBytes);
  EntityView header;
  LoadRecord(p, 0, header, kEntityViewLayout);
  const bool cut = AppendDrawingRecords(out, p, header, mode, layerRow);
  if (textCut) *textCut = cut;
  return out;
}

bool WriteDrawingBytes(Program& p, const std::string& path, DrawingSaveMode mode, int layerRow, bool* textCut) {
  // Must run before encoding, because EncodeDrawing reads its header back from slot 0; slot 0
  // keeps the settings even when the write then fails.
  StoreSettingsInHeader(p);
  return p.platform.files.writeFileAtomic(path, EncodeDrawing(p, mode, layerRow, textCut));
}

FileResult WriteDrawingFile(Program& p, const std::string& path, DrawingSaveMode mode, int layerRow,
                            bool* textCut) {
  // A failed write returns before any status change, so the selection and the saved state stay as
  // they were.
  if (!WriteDrawingBytes(p, path, mode, layerRow, textCut)) return FileResult::NotSaved;
  switch (mode) {
    case DrawingSaveMode::Whole:
      DeselectAll(p);
      MarkDrawingSaved(p);
      break;
    case DrawingSaveMode::Selected:
      DeselectAll(p);
      RedrawAll(p);
      break;
    case DrawingSaveMode::Layer:
      // A layer save leaves the selection and the saved state untouched.
      break;
  }
  return FileResult::Done;
}

}  // namespace tav
