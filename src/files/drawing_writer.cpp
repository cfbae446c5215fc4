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

constexpr std::size_t kTypicalRecordBytes = 100;

bool Keeps(const Program& p, int slot, DrawingSaveMode mode, int layerRow) {
  const Status s = p.entStatus[slot];
  switch (mode) {
    case DrawingSaveMode::Whole: return s == Status::On || s == Status::Off || s == Status::Sel;
    case DrawingSaveMode::Selected: return s == Status::Sel || p.entType[slot] == kLayerNameType;
    case DrawingSaveMode::Layer: return p.entLayer[slot] == layerRow && s != Status::Out;
  }
  return false;
}

}  // namespace

void StoreSettingsInHeader(Program& p) {
  p.entX1[0] = p.textSize;
  p.entY1[0] = p.arrowSize;
  p.entX2[0] = float(p.dimStyle);
  p.entY2[0] = float(p.textJust);
  p.entX3[0] = p.numTolerance;
  p.entY3[0] = float(p.decimalComma);
  p.entX4[0] = float(p.angleFormat);
  p.entFont[0] = p.textFont;
  p.entText[0] = p.numStyle;
  p.entLayer[0] = p.workLayer;
  p.entStatus[0] = Status::On;
  p.entColour[0] = p.curColour;
  p.entStyle[0] = p.curStyle;
  p.entType[0] = kHeaderType;
  StoreOffsetInHeader(p);
}

std::string EncodeDrawing(const Program& p, DrawingSaveMode mode, int layerRow, bool* textCut) {
  const int end = std::min(p.entCount, kLastEntitySlot + 1);
  std::string out;
  out.reserve(std::size_t(std::max(end, 1)) * kTypicalRecordBytes);
  const bool cut = EncodeRows<EntityRecord>(out, p, kEntityLayout, 0, end,
                                            [&](int slot) { return slot == 0 || Keeps(p, slot, mode, layerRow); });
  if (textCut) *textCut = cut;
  return out;
}

bool WriteDrawingBytes(Program& p, const std::string& path, DrawingSaveMode mode, int layerRow, bool* textCut) {
  StoreSettingsInHeader(p);
  return p.platform.files.writeFileAtomic(path, EncodeDrawing(p, mode, layerRow, textCut));
}

FileResult WriteDrawingFile(Program& p, const std::string& path, DrawingSaveMode mode, int layerRow,
                            bool* textCut) {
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
      break;
  }
  return FileResult::Done;
}

}  // namespace tav
