#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "database/journal.h"
#include "database/no_name.h"
#include "dxf/format/angles.h"
#include "dxf/import/finish.h"
#include "dxf/import/finish_dimensions.h"
#include "dxf/import/import.h"
#include "dxf/import/text_layout.h"
#include "engine/leave_function.h"
#include "files/file_form.h"
#include "platform/file_system.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

namespace {

// house.dxf and HOUSE.DXF give house.zkd and HOUSE.zkd; a name without the extension keeps all
// of itself.
std::string drawingNameOf(const std::string& fileName) {
  std::string base = fileName;
  if (base.size() >= 4) {
    std::string tail = base.substr(base.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (tail == ".dxf") base.resize(base.size() - 4);
  }
  return base + ".zkd";
}

// The file's layers (the one layer "0" when it gives none): every row in use, the working layer
// `workLayer` and every other hidden layer switched off.
void setLayers(Program& p, const DxfDrawing& d) {
  const std::vector<DxfLayer> fallback = {DxfLayer{"0"}};
  const std::vector<DxfLayer>& layers = d.layers.empty() ? fallback : d.layers;
  p.layCount = std::int16_t(std::min<std::size_t>(layers.size(), kLibraryRows));
  for (int r = 0; r < p.layCount; ++r) {
    const DxfLayer& layer = layers[std::size_t(r)];
    p.layName[r] = layer.name;
    p.layState[r] = r == d.workLayer ? "Wk :" : layer.hidden ? "Off:" : "On :";
    p.layUsed[r] = "Yes:";
  }
}

// What an entity keeps besides its points and sizes, which FinishDxfImport stores, in a slot
// already cleared.
void storeEntity(Program& p, const DxfEntity& e, int i) {
  p.entType[i] = e.type;
  p.entStatus[i] = e.hidden || p.layState[e.layer] == "Off:" ? Status::Off : Status::On;
  // An arc's angles turn into radians; a text's rotation stays degrees.
  if (e.type == EntityType::Text) {
    p.entAngle1[i] = e.angle1;
  } else {
    p.entAngle1[i] = DxfDegreesToRadians(e.angle1);
    p.entAngle2[i] = DxfDegreesToRadians(e.angle2);
  }
  p.entLayer[i] = e.layer, p.entStyle[i] = e.style, p.entColour[i] = e.colour;
  p.entBlock[i] = kNoName;
  if (e.type == EntityType::Text) {
    p.entText[i] = e.text;
    p.entFont[i] = "Garamond";
  }
  if (e.type >= EntityType::OrthoDimension && e.type <= EntityType::AngularDimension) KeepDxfDimension(p, i, e);
}

}  // namespace

std::string PassedOverMessage(const DxfDrawing& d, bool nothingRead) {
  std::vector<std::pair<std::string, int>> kinds(d.passedOver.begin(), d.passedOver.end());
  if (kinds.empty()) return "";
  // The largest counts first, ties by name (the map's order, kept by the stable sort).
  std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  int total = 0;
  for (const auto& kind : kinds) total += kind.second;
  const std::string entities = std::to_string(total) + (total == 1 ? " entity" : " entities");
  std::string out = nothingRead ? "Nothing read: " + entities + " passed over: " : "Passed over " + entities + ": ";
  for (std::size_t k = 0; k < kinds.size() && k < 5; ++k) {
    if (k > 0) out += ", ";
    out += kinds[k].first + " " + std::to_string(kinds[k].second);
  }
  if (kinds.size() > 5) out += ", \u2026";
  return out;
}

void StoreDxfDrawing(Program& p, const DxfDrawing& d, const std::string& fileName) {
  EndFunctionForNewDrawing(p);
  p.drawingName = drawingNameOf(fileName);
  p.wkDirDrawing = p.wkDirDxf;
  p.wkDriveDrawing = p.wkDriveDxf;
  // The slots the old drawing used take the file's defaults; every slot past them is read only
  // after an append has emptied it.
  for (int i = 1; i < p.liveEnd(); ++i) {
    p.entStyle[i] = 0;
    p.entColour[i] = kDxfDefaultColour;
    p.entLayer[i] = 0;
    p.entBlock[i] = kNoName;
  }
  p.unnameAllSlots();
  setLayers(p, d);
  EmptyJournal(p);
  DrawingReplaced(p);
  p.entCount = 1;
  // The slots the entities take are cleared together: one pass per column rather than a call
  // per column and entity.
  p.clearSlots(1, 1 + int(std::min<std::size_t>(d.entities.size(), kLastEntitySlot)));
  for (const DxfEntity& e : d.entities) {
    if (p.entCount > kLastEntitySlot) break;
    storeEntity(p, e, p.entCount++);
  }
}

FileResult ReadDxfFile(Program& p, const std::string& path) {
  const std::optional<std::string> bytes = p.platform.files.readFile(path);
  if (!bytes) return FileResult::NotRead;
  // An MTEXT's lines are broken as wide as the program draws them in the font imported texts get.
  const DxfDrawing d = ParseDxf(*bytes, ImportedTextMeasure(p.platform.metrics, "Garamond"));
  return ImportDxf(p, d, std::filesystem::path(path).filename().string());
}

FileResult ImportDxf(Program& p, const DxfDrawing& d, const std::string& fileName) {
  if (d.notDxf) return FileResult::NotRead;
  if (d.damaged) return FileResult::Damaged;
  if (d.drawn == 0 && !d.passedOver.empty()) {
    ShowMessageOverTypedValue(p, PassedOverMessage(d, true));
    return FileResult::NothingRead;
  }
  StoreDxfDrawing(p, d, fileName);
  FinishDxfImport(p, d, PassedOverMessage(d, false));
  return FileResult::Done;
}

}  // namespace tav
