#include "dxf/dxf_reader.h"

#include <cmath>
#include <functional>
#include <unordered_map>

#include "database/entity_table.h"
#include "database/layer_table.h"
#include "database/number_text.h"
#include "engine/geometry.h"
#include "engine/typed_number.h"

namespace tav {

namespace {

// The lines of a file, each without its line end.
class Lines {
 public:
  explicit Lines(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  bool next(std::string_view& line) {
    if (at_ == end_) return false;
    const char* start = at_;
    while (at_ != end_ && *at_ != '\r' && *at_ != '\n') ++at_;
    line = std::string_view(start, std::size_t(at_ - start));
    if (at_ != end_) at_ += (*at_ == '\r' && at_ + 1 != end_ && at_[1] == '\n') ? 2 : 1;
    return true;
  }

 private:
  const char* at_;
  const char* end_;
};

// The group code of a line: "  8" is 8, " 10" is 10; any other line is no code (-1).
int codeOf(std::string_view line) {
  if (line.size() != 3 || line[0] != ' ') return -1;
  const char tens = line[1], units = line[2];
  if (units < '0' || units > '9') return -1;
  if (tens == ' ') return units - '0';
  if (tens >= '1' && tens <= '9') return (tens - '0') * 10 + (units - '0');
  return -1;
}

bool readFloat(std::string_view value, float& field) {
  double v = 0;
  if (!parseNumber(value, v)) return false;
  const float f = float(v);
  if (!std::isfinite(f)) return false;
  field = f;
  return true;
}

bool readDouble(std::string_view value, double& field) { return parseNumber(value, field); }

// An ARC angle: degrees of a whole turn or more lose whole turns, and what is left of a turn
// above 359.9999 degrees counts as 0; then radians.
void readArcAngle(std::string_view value, double& radians) {
  double degrees = 0;
  if (!parseNumber(value, degrees)) return;
  if (degrees >= 360) degrees = std::fmod(degrees, 360.0);
  if (degrees > 359.9999) degrees = 0;
  radians = degrees * kRadiansPerDegree;
}

// Whether a POLYLINE's flags close it: bit 1 of the whole number (a 32-bit integer, halves to
// even).
bool closesPolyline(std::string_view value) {
  const std::optional<std::int32_t> flags = ReadTypedInt32(value);
  return flags && (*flags & 1) != 0;
}

class Parser {
 public:
  explicit Parser(std::string_view bytes) : in_(bytes) {}

  DxfDrawing run() {
    std::string_view line;
    while (!d_.damaged && in_.next(line)) {
      if (!inEntities_ && beforeEntities(line)) continue;
      if (line == "LINE")
        entity(1);
      else if (line == "CIRCLE")
        entity(2);
      else if (line == "ARC")
        entity(3);
      else if (line == "TEXT")
        entity(6);
      else if (line == "INSERT")
        entity(35);
      else if (line == "POLYLINE")
        polyline();
    }
    return std::move(d_);
  }

 private:
  // The lines that mean something only before the ENTITIES section; true when the line is one.
  bool beforeEntities(std::string_view line) {
    if (line == "LAYER") {
      // The first is the name of the LAYER table itself, every later one an entry.
      if (++layerLines_ >= 2) layerEntry();
      return true;
    }
    if (line.size() >= 2 && line[0] == 'H' && line[1] == 'C') {
      block_ = blockIndex(line);
      return true;
    }
    if (line == "ENDBLK" || line == "ENTITIES") {
      block_ = -1;
      inEntities_ = line == "ENTITIES";
      return true;
    }
    return false;
  }

  // Reads the next line as a value; the file may not end before it.
  bool value(std::string_view& v) {
    if (in_.next(v)) return true;
    d_.damaged = true;
    return false;
  }

  void layerEntry() {
    std::string_view line;
    do {
      if (!value(line)) return;
    } while (line != "  2");
    if (!value(line)) return;
    if (int(d_.layers.size()) >= kLibraryRows) return;
    d_.layers.emplace_back(line);
    if (layerRows_.find(line) == layerRows_.end())
      layerRows_.emplace(std::string(line), std::int16_t(d_.layers.size() - 1));
  }

  int blockIndex(std::string_view name) {
    if (const auto found = blockIndices_.find(name); found != blockIndices_.end()) return found->second;
    blockIndices_.emplace(std::string(name), int(d_.blocks.size()));
    d_.blocks.emplace_back(name);
    return int(d_.blocks.size()) - 1;
  }

  // The layer, line-type and colour groups every entity but an insert takes.
  void applyCommon(DxfEntity& e, int code, std::string_view v) {
    if (code == 8) {
      const auto row = layerRows_.find(v);
      if (row != layerRows_.end()) e.layer = row->second;
    } else if (code == 6) {
      if (const auto style = DxfLineTypeStyle(v)) e.style = *style;
    } else {
      e.colour = DxfColourOfValue(v);
    }
  }

  // Whether a group belongs to an entity kind, so that its value line is read with it.
  static bool handles(int type, int code) {
    switch (code) {
      case 8:
      case 6:
      case 62:
        return type != 35;
      case 10:
      case 20:
        return true;
      case 11:
      case 21:
        return type == 1 || type == 6;
      case 40:
        return type == 2 || type == 3 || type == 6;
      case 50:
        return type == 3 || type == 6 || type == 35;
      case 51:
        return type == 3;
      case 1:
      case 72:
        return type == 6;
      case 2:
      case 41:
      case 42:
        return type == 35;
      default:
        return false;
    }
  }

  // The value of a group handled by `handles`, other than the layer, line type, colour and
  // block name.
  static void apply(DxfEntity& e, int code, std::string_view v) {
    const bool text = e.type == 6;
    switch (code) {
      case 10:
        readFloat(v, e.x1);
        break;
      case 20:
        readFloat(v, e.y1);
        break;
      case 11:
        readFloat(v, text ? e.x3 : e.x2);
        e.alignment = text;
        break;
      case 21:
        readFloat(v, text ? e.y3 : e.y2);
        e.alignment = text;
        break;
      case 40:
        readFloat(v, text ? e.x2 : e.radius);
        break;
      case 41:
        readFloat(v, e.x2);
        break;
      case 42:
      case 72:
        readFloat(v, e.y2);
        break;
      case 1:
        e.text = v;
        break;
      case 51:
        readArcAngle(v, e.angle2);
        break;
      case 50:
        if (e.type == 3) {
          readArcAngle(v, e.angle1);
        } else if (text) {
          readDouble(v, e.angle1);
        } else if (double degrees = 0; parseNumber(v, degrees)) {
          e.angle1 = degrees * kRadiansPerDegree;
        }
        break;
      default:
        break;
    }
  }

  // LINE, CIRCLE, ARC, TEXT or INSERT: its groups up to the "  0" that ends it.
  void entity(std::int16_t type) {
    DxfEntity e;
    e.type = type;
    if (type == 35) e.x2 = e.y2 = 1.0f;
    std::string_view line, v;
    for (;;) {
      if (!value(line)) return;
      const int code = codeOf(line);
      if (code == 0) break;
      if (!handles(type, code)) continue;
      if (!value(v)) return;
      if (code == 8 || code == 6 || code == 62)
        applyCommon(e, code, v);
      else if (code == 2)
        e.block = blockIndex(v);
      else
        apply(e, code, v);
    }
    if (type == 1) e.block = block_;
    store(std::move(e));
  }

  // A POLYLINE up to its SEQEND: one segment from each vertex to the next, and, when the
  // header's flags close it, one from the last vertex back to the first. Every segment takes
  // the layer, line type and colour of the header; groups of a VERTEX apply to the segment that
  // ends at it.
  void polyline() {
    DxfEntity header, segment;
    header.type = segment.type = 30;
    int vertex = 0, segments = 0;
    bool closed = false;
    float bulge = 0, firstX = 0, firstY = 0;
    DxfEntity last;
    std::string_view line, v;
    for (;;) {
      if (!value(line)) return;
      if (line == "SEQEND") break;
      if (line == "VERTEX") {
        ++vertex;
        continue;
      }
      const int code = codeOf(line);
      if (code != 8 && code != 6 && code != 62 && code != 10 && code != 20 && code != 42 && code != 70) continue;
      if (!value(v)) return;
      switch (code) {
        case 10:
          if (vertex == 1) readFloat(v, segment.x1), firstX = segment.x1;
          if (vertex == 2) readFloat(v, segment.x2);
          break;
        case 20:
          if (vertex == 1) readFloat(v, segment.y1), firstY = segment.y1;
          if (vertex == 2) {
            readFloat(v, segment.y2);
            segment.x3 = bulge;
            last = segment;
            store(segment);
            ++segments;
            segment = header;
            segment.x1 = last.x2, segment.y1 = last.y2;
            vertex = 1;
            bulge = 0;
          }
          break;
        case 42:
          readFloat(v, bulge);
          break;
        case 70:
          if (vertex == 0) closed = closesPolyline(v);
          break;
        default:
          applyCommon(segment, code, v);
          if (vertex == 0) applyCommon(header, code, v);
          break;
      }
    }
    if (!closed || segments == 0) return;
    segment.layer = last.layer, segment.style = last.style, segment.colour = last.colour;
    segment.x2 = firstX, segment.y2 = firstY;
    segment.x3 = bulge;
    store(std::move(segment));
  }

  void store(DxfEntity e) {
    if (int(d_.entities.size()) >= kLastEntitySlot) {
      d_.tooMany = true;
      return;
    }
    d_.entities.push_back(std::move(e));
  }

  Lines in_;
  DxfDrawing d_;
  bool inEntities_ = false;
  int layerLines_ = 0;
  int block_ = -1;
  // Names to the first layer row and to the block index; looked up by the value line itself.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::int16_t, NameHash, std::equal_to<>> layerRows_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> blockIndices_;
};

}  // namespace

DxfDrawing ParseDxf(std::string_view bytes) { return Parser(bytes).run(); }

}  // namespace tav
