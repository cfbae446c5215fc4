#include "dxf/read/collect.h"

#include <charconv>
#include <cmath>

#include "database/number_text.h"
#include "dxf/format/colour_index.h"
#include "dxf/format/values.h"

namespace tav {

namespace {

// A number of a block's base point; 0 when the text is none.
double basePointCoordinate(std::string_view value) {
  double v = 0;
  return parseNumber(value, v) ? v : 0;
}

// Whether a release name ("AC1021") is of release 2007 or later, whose texts are UTF-8.
bool utf8Release(std::string_view version) {
  if (version.size() < 6 || version.substr(0, 2) != "AC") return false;
  int number = 0;
  const auto [ptr, ec] = std::from_chars(version.data() + 2, version.data() + version.size(), number);
  return ec == std::errc() && number >= 1021;
}

// One reading of a file: collecting its header, tables and blocks into `f` (`collect`), handing
// its drawing's records to `reader` (when there is one), or both.
class Collector {
 public:
  Collector(DxfPairs& in, DxfFile& f, bool collect, bool (*isDrawingKind)(std::string_view),
            const DxfRecordReader* reader)
      : in_(in), isDrawingKind_(isDrawingKind), reader_(reader), f_(f), collect_(collect) {}

  void run() {
    DxfPair pair;
    while (next(pair)) {
      if (pair.code != 0) {
        if (section_ == Section::Header) headerGroup(pair);
        continue;
      }
      // Collecting reads on to the end, which may yet prove the file damaged.
      if (pair.value == "EOF" || (stopped_ && !collect_)) break;
      record(pair.value);
    }
    handOver();
    if (!sawDxf_) f_.notDxf = true;
  }

 private:
  enum class Section { None, Header, Tables, Blocks, Entities, Other };

  // The next pair; false at the end of the file or when it is damaged or no DXF file.
  bool next(DxfPair& pair) {
    switch (in_.next(pair)) {
      case DxfPairs::State::Pair:
        return true;
      case DxfPairs::State::End:
        return false;
      case DxfPairs::State::Damaged:
        f_.damaged = true;
        return false;
      case DxfPairs::State::NotDxf:
        f_.notDxf = true;
        return false;
    }
    return false;
  }

  // The groups of a record up to the group 0 that ends it (left for the caller); false when the
  // file ends first.
  template <typename Each>
  bool groups(Each&& each) {
    DxfPair pair;
    while (next(pair)) {
      if (pair.code == 0) {
        in_.putBack();
        return true;
      }
      each(pair);
    }
    return false;
  }

  // The groups of a record the file may not end inside: an entity or a layer entry.
  template <typename Each>
  void wholeGroups(Each&& each) {
    if (!groups(each) && !f_.notDxf) f_.damaged = true;
  }

  void skipRecord() {
    groups([](const DxfPair&) {});
  }

  // The name of a section or table: the group 2 right after its group 0.
  std::string_view nameAfter() {
    DxfPair pair;
    if (!next(pair)) return {};
    if (pair.code == 2) return pair.value;
    in_.putBack();
    return {};
  }

  void headerGroup(const DxfPair& pair) {
    if (!collect_) return;
    if (pair.code == 9) {
      variable_ = pair.value;
    } else if (variable_ == "$ACADVER" && pair.code == 1) {
      f_.utf8 = utf8Release(pair.value);
      cameLate();
    } else if (variable_ == "$DWGCODEPAGE" && pair.code == 3) {
      f_.codePageName = pair.value;
      cameLate();
    } else if (variable_ == "$INSUNITS" && pair.code == 70) {
      f_.insUnits = pair.value;
      cameLate();
    } else if (variable_ == "$CLAYER" && pair.code == 8) {
      f_.currentLayer = pair.value;
    } else if ((variable_ == "$DIMTXT" || variable_ == "$DIMSCALE") && pair.code == 40) {
      (variable_ == "$DIMTXT" ? f_.dimTextHeight : f_.dimScale) = ReadDxfReal(pair.value);
      cameLate();
    }
  }

  // A definition the drawing's records depend on, collected after the first of them was handed
  // over: they must be read again once the whole file is collected.
  void cameLate() {
    if (!handedOver_) return;
    f_.lateDefinitions = true;
    stopped_ = true;
  }

  void record(std::string_view kind) {
    if (kind == "SECTION") {
      sawDxf_ = true;
      closeSequence();
      handOver();
      const std::string_view name = nameAfter();
      section_ = name == "HEADER"     ? Section::Header
                 : name == "TABLES"   ? Section::Tables
                 : name == "BLOCKS"   ? Section::Blocks
                 : name == "ENTITIES" ? Section::Entities
                                      : Section::Other;
      return;
    }
    if (kind == "ENDSEC") {
      closeSequence();
      handOver();
      section_ = Section::None;
      block_ = -1;
      return skipRecord();
    }
    switch (section_) {
      case Section::Tables:
        return collect_ ? tableRecord(kind) : skipRecord();
      case Section::Blocks:
        return collect_ ? blockRecord(kind) : skipRecord();
      case Section::Entities:
      case Section::None:
        sawDxf_ = sawDxf_ || section_ == Section::Entities || isDrawingKind_(kind);
        if (!reader_ || stopped_) return kind == "SEQEND" ? skipRecord() : wholeGroups([](const DxfPair&) {});
        return drawingRecord(kind);
      case Section::Header:
      case Section::Other:
        return skipRecord();
    }
  }

  // A record of the drawing, gathered with the records of its sequence and handed to the reader
  // once whole.
  void drawingRecord(std::string_view kind) {
    const bool vertex = kind == "VERTEX", attrib = kind == "ATTRIB", seqend = kind == "SEQEND";
    if (vertex || attrib || seqend) {
      const bool follows = sequence_ && (seqend || (vertex ? pendingKind_ == "POLYLINE" : pendingKind_ == "INSERT"));
      if (!follows) return skipRecord();
      pending_.push_back({0, kind});
      const auto add = [&](const DxfPair& pair) { pending_.push_back(pair); };
      if (seqend)
        groups(add);
      else
        wholeGroups(add);
      if (seqend) handOver();
      return;
    }
    handOver();
    pendingKind_ = kind;
    wholeGroups([&](const DxfPair& pair) { pending_.push_back(pair); });
    pendingOwn_ = pending_.size();
    sequence_ = kind == "POLYLINE" || kind == "INSERT";
    if (!sequence_) handOver();
  }

  // Hands the record gathered, if any, to the reader.
  void handOver() {
    if (pendingKind_.empty()) return;
    const std::span<const DxfPair> all(pending_);
    handedOver_ = true;
    if (!f_.damaged && !stopped_ && !(*reader_)(pendingKind_, all.first(pendingOwn_), all.subspan(pendingOwn_)))
      stopped_ = true;
    pending_.clear();
    pendingKind_ = {};
    sequence_ = false;
  }

  void tableRecord(std::string_view kind) {
    if (kind == "TABLE") {
      table_ = nameAfter();
    } else if (kind == "ENDTAB") {
      table_ = {};
      skipRecord();
    } else if (kind == "LAYER" && table_ == "LAYER") {
      layerEntry();
    } else if (kind == "LTYPE" && table_ == "LTYPE") {
      lineTypeEntry();
    } else if (kind == "DIMSTYLE" && table_ == "DIMSTYLE") {
      dimStyleEntry();
    } else if (kind == "STYLE" && table_ == "STYLE") {
      textStyleEntry();
    } else {
      skipRecord();
    }
  }

  void layerEntry() {
    DxfLayerEntry entry;
    bool named = false;
    wholeGroups([&](const DxfPair& pair) {
      switch (pair.code) {
        case 2: entry.name = pair.value, named = true; break;
        case 6: entry.lineType = pair.value; break;
        case 62: entry.colour = ReadDxfColourIndex(pair.value); break;
        case 70: entry.flags = ReadDxfInt(pair.value); break;
        default: break;
      }
    });
    if (!named) return;
    f_.layers.push_back(entry);
    cameLate();
  }

  void lineTypeEntry() {
    DxfLineTypeEntry entry;
    groups([&](const DxfPair& pair) {
      double v = 0;
      if (pair.code == 2) entry.name = pair.value;
      if (pair.code == 49 && entry.count < int(entry.elements.size()) && parseNumber(pair.value, v))
        entry.elements[std::size_t(entry.count++)] = v;
    });
    f_.lineTypes.push_back(entry);
    cameLate();
  }

  void dimStyleEntry() {
    DxfDimStyleEntry entry;
    groups([&](const DxfPair& pair) {
      if (pair.code == 2)
        entry.name = pair.value;
      else
        entry.take(pair.code, pair.value);
    });
    f_.dimStyles.push_back(entry);
    cameLate();
  }

  void textStyleEntry() {
    DxfTextStyleEntry entry;
    groups([&](const DxfPair& pair) {
      if (pair.code == 2) entry.name = pair.value;
      if (pair.code == 41) entry.widthFactor = ReadDxfReal(pair.value);
    });
    f_.textStyles.push_back(entry);
    cameLate();
  }

  void blockRecord(std::string_view kind) {
    if (kind == "BLOCK") {
      closeSequence();
      DxfBlockDefinition block;
      bool named = false;
      groups([&](const DxfPair& pair) {
        switch (pair.code) {
          case 2: if (!named) block.name = pair.value, named = true; break;
          case 70: block.flags = ReadDxfInt(pair.value); break;
          case 10: block.base.x = basePointCoordinate(pair.value); break;
          case 20: block.base.y = basePointCoordinate(pair.value); break;
          case 30: block.base.z = basePointCoordinate(pair.value); break;
          default: break;
        }
      });
      block.first = block.end = std::uint32_t(f_.blockRecords.size());
      block_ = int(f_.blocks.size());
      f_.blocks.push_back(block);
      cameLate();
    } else if (kind == "ENDBLK") {
      closeSequence();
      block_ = -1;
      skipRecord();
    } else if (block_ >= 0) {
      keep(kind, f_.blockRecords);
      f_.blocks[std::size_t(block_)].end = std::uint32_t(f_.blockRecords.size());
    } else {
      skipRecord();
    }
  }

  // Keeps a block's record with its groups, or adds it to the sequence it follows.
  void keep(std::string_view kind, std::vector<DxfRecord>& records) {
    const bool vertex = kind == "VERTEX", attrib = kind == "ATTRIB", seqend = kind == "SEQEND";
    if (vertex || attrib || seqend) {
      const bool follows = open_ == &records && (seqend || (vertex ? openKind_ == "POLYLINE" : openKind_ == "INSERT"));
      if (!follows) return skipRecord();
      f_.pairs.push_back({0, kind});
      const auto add = [&](const DxfPair& pair) { f_.pairs.push_back(pair); };
      if (seqend)
        groups(add);
      else
        wholeGroups(add);
      records.back().end = std::uint32_t(f_.pairs.size());
      if (seqend) closeSequence();
      return;
    }
    closeSequence();
    DxfRecord r;
    r.kind = kind;
    r.first = std::uint32_t(f_.pairs.size());
    wholeGroups([&](const DxfPair& pair) { f_.pairs.push_back(pair); });
    r.own = r.end = std::uint32_t(f_.pairs.size());
    records.push_back(r);
    if (kind == "POLYLINE" || kind == "INSERT") open_ = &records, openKind_ = kind;
  }

  void closeSequence() { open_ = nullptr; }

  DxfPairs& in_;
  bool (*isDrawingKind_)(std::string_view);
  const DxfRecordReader* reader_;
  DxfFile& f_;
  bool collect_;
  bool handedOver_ = false;  // a record of the drawing was handed to the reader
  // The drawing's record being gathered: its kind ("" for none), its groups and those of its
  // sequence, where its own groups end, and whether records may still join it.
  std::vector<DxfPair> pending_;
  std::string_view pendingKind_;
  std::size_t pendingOwn_ = 0;
  bool sequence_ = false;
  bool stopped_ = false;
  Section section_ = Section::None;
  std::string_view table_, variable_;
  int block_ = -1;
  bool sawDxf_ = false;
  std::vector<DxfRecord>* open_ = nullptr;  // the list whose last record takes the records of its sequence
  std::string_view openKind_;
};

}  // namespace

void CollectDxf(DxfPairs& in, DxfFile& f, bool (*isDrawingKind)(std::string_view kind), const DxfRecordReader* read) {
  Collector(in, f, true, isDrawingKind, read).run();
}

void StreamDxfDrawing(DxfPairs& in, const DxfRecordReader& read) {
  DxfFile unused;
  Collector(in, unused, false, [](std::string_view) { return false; }, &read).run();
}

void DxfDimStyleEntry::take(int code, std::string_view value) {
  const std::optional<double> v = ReadDxfReal(value);
  if (!v) return;
  switch (code) {
    case 41: arrowSize = v; break;
    case 40: scale = v; break;
    case 147: gap = v; break;
    case 140: textHeight = v; break;
    case 77: textAbove = int(std::lround(*v)); break;
    default: break;
  }
}

bool DxfSequence::next(std::string_view& kind, std::span<const DxfPair>& groups) {
  while (at_ < pairs_.size() && pairs_[at_].code != 0) ++at_;
  if (at_ >= pairs_.size()) return false;
  kind = pairs_[at_++].value;
  const std::size_t start = at_;
  while (at_ < pairs_.size() && pairs_[at_].code != 0) ++at_;
  groups = pairs_.subspan(start, at_ - start);
  return true;
}

}  // namespace tav
