#include "dxf/read/interpreter.h"

#include <algorithm>
#include <cstdlib>

#include "database/entity_table.h"
#include "dxf/curves/hatch_geometry.h"
#include "dxf/format/colour_index.h"
#include "dxf/format/names.h"
#include "dxf/read/units.h"

namespace tav {

namespace {

// Block copies read at most this many records in all: enough to fill the table with copies many
// times over, and a bound on the time a file whose copies make nothing takes.
constexpr std::int64_t kCopiedRecordsBudget = 1000000;

}  // namespace

DxfInterpreter::DxfInterpreter(const DxfFile& f, std::size_t bytes, const DxfTextMeasure& measure,
                               DxfKindLookup kinds)
    : f_(f),
      kinds_(kinds),
      lineTypes_(f),
      layers_(f, lineTypes_),
      blocks_(f, kinds),
      out_(d_.entities, d_.tooMany),
      budget_(kCopiedRecordsBudget) {
  d_.inchesPerUnit = DxfInchesPerUnit(f.insUnits);
  world_.toWorld = DxfMatrix::Scale(d_.inchesPerUnit);
  measure_ = measure ? measure : [](std::string_view text, double height) { return 0.6 * height * double(text.size()); };
  // An entity takes a hundred bytes of a file or more: reserve once, up to the table's size.
  d_.entities.reserve(std::min<std::size_t>(kLastEntitySlot, bytes / 100 + 16));
  hatchWork = MostHatchWorkOfFile(bytes);
}

bool DxfInterpreter::readDrawingRecord(std::string_view kind, std::span<const DxfPair> groups,
                                       std::span<const DxfPair> sequence) {
  read(kind, groups, sequence, -1, world_, true);
  return !out_.full();
}

DxfDrawing DxfInterpreter::finish() {
  d_.layers = layers_.finish(f_.currentLayer, d_.workLayer);
  return std::move(d_);
}

DxfLook DxfInterpreter::look(const DxfCommon& c, const DxfPlacement& at) {
  DxfLook look;
  const int row = at.layer >= 0 && SameDxfName(c.layer, "0") ? at.layer : layers_.rowOf(c.layer);
  const DxfLayer& layer = layers_[row];
  look.layer = std::int16_t(row);
  const int index = c.colour ? std::abs(*c.colour) : 256;
  look.colour = index == 0     ? at.colour.value_or(layer.colour)
                : index == 256 ? layer.colour
                               : ColourOfDxfIndex(index);
  if (!c.lineType || SameDxfName(*c.lineType, "BYLAYER"))
    look.style = layer.style;
  else if (SameDxfName(*c.lineType, "BYBLOCK"))
    look.style = at.style.value_or(layer.style);
  else
    look.style = lineTypes_.styleOf(*c.lineType);
  look.hidden = at.hidden;
  return look;
}

std::string DxfInterpreter::decode(std::string_view raw) const { return f_.codePage.text(raw); }

bool DxfInterpreter::read(std::string_view kind, std::span<const DxfPair> groups, std::span<const DxfPair> sequence,
                          std::int64_t blockRecord, const DxfPlacement& at, bool drawing) {
  const auto count = [&](std::string_view name) {
    const auto found = d_.passedOver.find(name);
    if (found != d_.passedOver.end())
      ++found->second;
    else
      d_.passedOver.emplace(std::string(name), 1);
  };
  const auto passOver = [&](std::string_view name) {
    if (drawing) count(name);
    return false;
  };
  const DxfCommon common = ReadDxfCommon(groups);
  if (drawing && common.paper) return passOver("PAPER");
  const DxfKind* reader = kinds_(kind);
  if (!reader) return passOver(kind);
  if (!drawing && blockRecord >= 0 && !reader->inBlocks) return false;
  if (common.invisible) return false;

  // The emitter's look and state belong to the record around this one, if any.
  const DxfLook outerLook = out_.look;
  const bool outerFailed = out_.failed;
  out_.look = look(common, at);
  out_.failed = false;
  const std::size_t mark = out_.size();
  DxfReading r{groups, sequence, at, common, out_, *this, blockRecord, common.bad, {}, {}};
  const bool read = !r.bad && reader->read(r) && !r.bad && !out_.failed;
  out_.look = outerLook;
  out_.failed = outerFailed;
  if (!read) {
    out_.rollback(mark);
    return passOver(r.passedOverAs.empty() ? kind : r.passedOverAs);
  }
  const bool made = out_.size() > mark;
  // What a record drew without is counted for each copy too: it is missing from each.
  if (!r.leftOut.empty()) count(r.leftOut);
  if (drawing && made) ++d_.drawn;
  return made;
}

bool DxfInterpreter::expand(int b, const DxfPlacement& at) {
  const DxfBlockDefinition& block = blocks_[b];
  bool made = false;
  for (std::uint32_t i = block.first; i < block.end && !out_.full(); ++i) {
    if (spend()) break;
    const DxfRecord& r = f_.blockRecords[i];
    made = read(r.kind, f_.groupsOf(r), f_.sequenceOf(r), i, at, false) || made;
  }
  return made;
}

bool DxfInterpreter::spend() {
  if (--budget_ >= 0) return false;
  d_.tooMany = true;
  return true;
}

}  // namespace tav
