#include "dxf/dxf_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <unordered_map>

#include "database/entity_table.h"
#include "database/layer_table.h"
#include "database/number_text.h"
#include "dxf/dxf_colour_index.h"
#include "dxf/dxf_extrusion.h"
#include "dxf/dxf_pairs.h"
#include "dxf/dxf_text.h"
#include "engine/typed_number.h"

namespace tav {

namespace {

constexpr double kFloatMax = std::numeric_limits<float>::max();

// A number a 32-bit field can hold; none for a text that is no finite number or one beyond the
// float range.
std::optional<double> readReal(std::string_view value) {
  double v = 0;
  if (!parseNumber(value, v) || !std::isfinite(v) || std::fabs(v) > kFloatMax) return std::nullopt;
  return v;
}

// An ARC angle in degrees with its whole turns dropped; what is left of a turn above 359.9999
// degrees counts as 0.
double arcDegrees(double degrees) {
  if (degrees >= 360) degrees = std::fmod(degrees, 360.0);
  return degrees > 359.9999 ? 0 : degrees;
}

int readInt(std::string_view value) {
  const std::optional<std::int32_t> v = ReadTypedInt32(value);
  return v ? *v : 0;
}

bool startsWithHc(std::string_view name) { return name.size() >= 2 && name[0] == 'H' && name[1] == 'C'; }

// The groups of one entity record that the reader uses.
struct Groups {
  std::optional<double> x10, y20, x11, y21, g40, g41, g42, g50, g51;
  bool bad = false;  // a number group held no finite 32-bit number
  bool has11 = false;
  double ex = 0, ey = 0, ez = 1;
  int g70 = 0, g67 = 0;
  float g72 = 0;
  int g73 = 0;
  std::optional<int> colour;
  std::string_view g1, g2, g6, g8;
  bool has1 = false, has2 = false, has6 = false, has8 = false;

  void real(std::optional<double>& field, std::string_view value) {
    field = readReal(value);
    if (!field) bad = true;
  }
  void extrusion(double& field, std::string_view value) {
    if (const auto v = readReal(value)) field = *v; else bad = true;
  }
};

class Parser {
 public:
  explicit Parser(std::string_view bytes) : in_(bytes) {
    // The entities are fewer than a quarter of the lines: reserve once, up to the table's size.
    std::size_t lines = std::size_t(std::count(bytes.begin(), bytes.end(), '\n'));
    if (lines == 0) lines = std::size_t(std::count(bytes.begin(), bytes.end(), '\r'));
    d_.entities.reserve(std::min<std::size_t>(kLastEntitySlot, lines / 4 + 1));
  }

  DxfDrawing run() {
    DxfPair pair;
    while (next(pair)) {
      if (pair.code != 0) {
        if (section_ == Section::Header && pair.code == 9 && pair.value == "$ACADVER") version();
        continue;
      }
      if (pair.value == "EOF") break;
      record(pair.value);
    }
    if (!sawDxf_) d_.notDxf = true;
    return std::move(d_);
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
        d_.damaged = true;
        return false;
      case DxfPairs::State::NotDxf:
        d_.notDxf = true;
        return false;
    }
    return false;
  }

  // The pairs of a record up to the group 0 that ends it (left for the caller); false when the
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

  // The groups of an entity or a layer entry, which the file may not end inside.
  template <typename Each>
  bool entityGroups(Each&& each) {
    if (groups(each)) return true;
    if (!d_.notDxf) d_.damaged = true;
    return false;
  }

  void skipRecord() {
    groups([](const DxfPair&) {});
  }

  // The name of a section or table: the group 2 right after its record's group 0.
  std::string_view nameAfter() {
    DxfPair pair;
    if (!next(pair)) return {};
    if (pair.code == 2) return pair.value;
    in_.putBack();
    return {};
  }

  // The first group 2 of a record: a block's name.
  std::string_view nameOfRecord() {
    std::string_view name;
    bool found = false;
    groups([&](const DxfPair& pair) {
      if (pair.code == 2 && !found) name = pair.value, found = true;
    });
    return name;
  }

  void version() {
    DxfPair pair;
    if (!next(pair)) return;
    if (pair.code != 1) return in_.putBack();
    const std::string_view v = pair.value;
    utf8_ = v.size() >= 6 && v.substr(0, 2) == "AC" && std::atoi(std::string(v.substr(2)).c_str()) >= 1021;
  }

  std::string decode(std::string_view bytes) const { return DecodeDxfText(bytes, utf8_); }

  void record(std::string_view kind) {
    if (kind == "SECTION") {
      sawDxf_ = true;
      const std::string_view name = nameAfter();
      section_ = name == "HEADER"     ? Section::Header
                 : name == "TABLES"   ? Section::Tables
                 : name == "BLOCKS"   ? Section::Blocks
                 : name == "ENTITIES" ? Section::Entities
                                      : Section::Other;
      return;
    }
    if (kind == "ENDSEC") {
      section_ = Section::None;
      block_ = -1;
      return skipRecord();
    }
    switch (section_) {
      case Section::Tables:
        return tableRecord(kind);
      case Section::Blocks:
        return blockRecord(kind);
      case Section::Entities:
      case Section::None:
        return drawingRecord(kind);
      default:
        return skipRecord();
    }
  }

  void tableRecord(std::string_view kind) {
    if (kind == "TABLE") {
      layerTable_ = nameAfter() == "LAYER";
    } else if (kind == "ENDTAB") {
      layerTable_ = false;
      skipRecord();
    } else if (kind == "LAYER" && layerTable_) {
      layerEntry();
    } else {
      skipRecord();
    }
  }

  void layerEntry() {
    std::string_view name;
    bool named = false;
    std::optional<int> colour;
    entityGroups([&](const DxfPair& pair) {
      if (pair.code == 2) name = pair.value, named = true;
      if (pair.code == 62) colour = ReadDxfColourIndex(pair.value);
    });
    if (!named || int(d_.layers.size()) >= kLibraryRows) return;
    DxfLayer layer;
    layer.name = decode(name);
    if (colour && *colour != 0 && std::abs(*colour) != 256) {
      layer.colour = ColourOfDxfIndex(std::abs(*colour));
      layer.hidden = *colour < 0;
    }
    d_.layers.push_back(std::move(layer));
    layerRows_.try_emplace(std::string(name), std::int16_t(d_.layers.size() - 1));
  }

  void blockRecord(std::string_view kind) {
    if (kind == "BLOCK") {
      const std::string_view name = nameOfRecord();
      block_ = startsWithHc(name) ? blockIndex(name) : -1;
    } else if (kind == "ENDBLK") {
      block_ = -1;
      skipRecord();
    } else if (kind == "LINE" && block_ >= 0) {
      entity(EntityType::Line, true);
    } else {
      skipRecord();
    }
  }

  void drawingRecord(std::string_view kind) {
    const bool inEntities = section_ == Section::Entities;
    sawDxf_ = sawDxf_ || inEntities || kind == "LINE" || kind == "CIRCLE" || kind == "ARC" || kind == "TEXT" ||
              kind == "INSERT" || kind == "POLYLINE";
    if (kind == "LINE") return entity(EntityType::Line, false);
    if (kind == "CIRCLE") return entity(EntityType::Circle, false);
    if (kind == "ARC") return entity(EntityType::Arc, false);
    if (kind == "TEXT") return entity(EntityType::Text, false);
    if (kind == "INSERT") return entity(EntityType::Insert, false);
    if (kind == "POLYLINE") return polyline();
    if (!inEntities || kind == "VIEWPORT" || kind == "VERTEX" || kind == "SEQEND") return skipRecord();
    int space = 0;
    entityGroups([&](const DxfPair& pair) {
      if (pair.code == 67) space = readInt(pair.value);
    });
    passOver(space == 1 ? std::string_view("PAPER") : kind);
  }

  void passOver(std::string_view kind) {
    const auto found = d_.passedOver.find(kind);
    if (found != d_.passedOver.end())
      ++found->second;
    else
      d_.passedOver.emplace(std::string(kind), 1);
  }

  int blockIndex(std::string_view name) {
    if (const auto found = blockIndices_.find(name); found != blockIndices_.end()) return found->second;
    blockIndices_.emplace(std::string(name), int(d_.blocks.size()));
    d_.blocks.push_back(decode(name));
    return int(d_.blocks.size()) - 1;
  }

  // The layer, line type and colour of an entity, the colour by layer or by block resolved.
  void applyCommon(DxfEntity& e, const Groups& g, bool member) {
    const DxfLayer* layer = nullptr;
    if (g.has8) {
      const auto row = layerRows_.find(g.g8);
      if (row != layerRows_.end()) {
        e.layer = row->second;
        layer = &d_.layers[std::size_t(row->second)];
      }
    }
    if (g.has6)
      if (const auto style = DxfLineTypeStyle(g.g6)) e.style = *style;
    const int index = g.colour ? std::abs(*g.colour) : 256;
    const Rgb byLayer = layer ? layer->colour : kDxfDefaultColour;
    if (index == 0 && member)
      e.colour = byLayer | kDxfColourByBlock;
    else if (index == 0 || index == 256)
      e.colour = byLayer;
    else
      e.colour = ColourOfDxfIndex(index);
  }

  // Reads the group into `g` when this kind of entity uses it.
  static void take(Groups& g, EntityType type, const DxfPair& pair) {
    const std::string_view v = pair.value;
    switch (pair.code) {
      case 8: g.g8 = v, g.has8 = true; break;
      case 6: g.g6 = v, g.has6 = true; break;
      case 62: g.colour = ReadDxfColourIndex(v); break;
      case 67: g.g67 = readInt(v); break;
      case 210: g.extrusion(g.ex, v); break;
      case 220: g.extrusion(g.ey, v); break;
      case 230: g.extrusion(g.ez, v); break;
      case 10: g.real(g.x10, v); break;
      case 20: g.real(g.y20, v); break;
      case 11:
        if (type == EntityType::Line || type == EntityType::Text) g.real(g.x11, v), g.has11 = true;
        break;
      case 21:
        if (type == EntityType::Line || type == EntityType::Text) g.real(g.y21, v), g.has11 = true;
        break;
      case 40:
        if (type == EntityType::Circle || type == EntityType::Arc || type == EntityType::Text) g.real(g.g40, v);
        break;
      case 41:
        if (type == EntityType::Insert) g.real(g.g41, v);
        break;
      case 42:
        if (type == EntityType::Insert) g.real(g.g42, v);
        break;
      case 50:
        if (type == EntityType::Arc || type == EntityType::Text || type == EntityType::Insert) g.real(g.g50, v);
        break;
      case 51:
        if (type == EntityType::Arc) g.real(g.g51, v);
        break;
      case 72:
        if (type == EntityType::Text)
          if (const auto j = readReal(v)) g.g72 = float(*j);
        break;
      case 73:
        // Only 1 (bottom), 2 (middle) and 3 (top) move a text off its baseline.
        if (type == EntityType::Text)
          if (const auto j = readReal(v)) g.g73 = *j == 1 || *j == 2 || *j == 3 ? int(*j) : 0;
        break;
      case 1: g.g1 = v, g.has1 = true; break;
      case 2: g.g2 = v, g.has2 = true; break;
      default: break;
    }
  }

  static constexpr const char* kKinds[] = {"", "LINE", "CIRCLE", "ARC", "", "", "TEXT"};
  static std::string_view kindName(EntityType type) {
    return type == EntityType::Insert ? "INSERT" : kKinds[TypeNumber(type)];
  }

  // LINE, CIRCLE, ARC, TEXT or INSERT: its groups up to the group 0 that ends it. A block's line
  // (`member`) belongs to the current block and is never passed over or counted.
  void entity(EntityType type, bool member) {
    Groups g;
    if (!entityGroups([&](const DxfPair& pair) { take(g, type, pair); })) return;
    const std::string_view kind = kindName(type);
    if (!member && g.g67 == 1) return passOver("PAPER");
    const DxfPlane plane = PlaneOfExtrusion(g.ex, g.ey, g.ez);
    if (g.bad || (type != EntityType::Line && plane == DxfPlane::Other)) {
      if (!member) passOver(kind);
      return;
    }
    if (type == EntityType::Insert && !(g.has2 && startsWithHc(g.g2))) return passOver(kind);

    DxfEntity e;
    e.type = type;
    e.x1 = float(g.x10.value_or(0)), e.y1 = float(g.y20.value_or(0));
    switch (type) {
      case EntityType::Line:
        e.x2 = float(g.x11.value_or(0)), e.y2 = float(g.y21.value_or(0));
        e.block = member ? block_ : -1;
        break;
      case EntityType::Circle:
        e.radius = float(g.g40.value_or(0));
        break;
      case EntityType::Arc:
        e.radius = float(g.g40.value_or(0));
        e.angle1 = arcDegrees(g.g50.value_or(0));
        e.angle2 = arcDegrees(g.g51.value_or(0));
        break;
      case EntityType::Text:
        e.x2 = float(g.g40.value_or(0));
        e.y2 = g.g72;
        e.vertical = g.g73;
        e.x3 = float(g.x11.value_or(0)), e.y3 = float(g.y21.value_or(0));
        e.alignment = g.has11;
        e.angle1 = g.g50.value_or(0);
        if (g.has1) e.text = decode(g.g1);
        break;
      case EntityType::Insert:
        e.x2 = float(g.g41.value_or(1)), e.y2 = float(g.g42.value_or(1));
        e.angle1 = g.g50.value_or(0);
        e.block = blockIndex(g.g2);
        break;
      // A polyline's segments come from its vertices; the file gives no other type.
      case EntityType::Ellipse: case EntityType::Point: case EntityType::OrthoDimension:
      case EntityType::RadialDimension: case EntityType::Leader: case EntityType::AngularDimension:
      case EntityType::Empty: case EntityType::MemberLine: case EntityType::MemberCircle: case EntityType::MemberArc:
      case EntityType::MemberEllipse: case EntityType::MemberPoint: case EntityType::MemberText:
      case EntityType::MemberOrthoDimension: case EntityType::MemberRadialDimension: case EntityType::MemberLeader:
      case EntityType::MemberAngularDimension: case EntityType::Header: case EntityType::LayerName:
      case EntityType::PolylineSegment:
        break;
    }
    applyCommon(e, g, member);
    if (type != EntityType::Line && plane == DxfPlane::Mirrored) MirrorIntoWorld(e);
    if (!member) ++d_.drawn;
    store(std::move(e));
  }

  // A VERTEX of a polyline.
  struct Vertex {
    Groups g;
    int flags = 0;
  };

  // A POLYLINE up to its SEQEND: one segment from each vertex to the next, and, when the
  // header's flags close it, one from the last vertex back to the first. Every segment takes
  // the layer, line type and colour of the header, the groups of a VERTEX applying to the
  // segment that ends at it. A 3D polyline is read in plan; meshes are passed over whole, and
  // face records and spline frame points are no vertices. A VERTEX without both coordinates
  // ends the segments.
  void polyline() {
    Groups header;
    if (!entityGroups([&](const DxfPair& pair) {
          take(header, EntityType::PolylineSegment, pair);
          if (pair.code == 70) header.g70 = readInt(pair.value);
        }))
      return;
    std::vector<Vertex> vertices;
    DxfPair pair;
    bool ended = false;
    while (!ended && next(pair)) {
      ended = pair.value != "VERTEX";
      if (pair.value == "SEQEND") {
        skipRecord();
      } else if (ended) {
        in_.putBack();  // the next entity, the polyline's SEQEND missing
      }
      if (ended) break;
      Vertex v;
      if (!entityGroups([&](const DxfPair& vp) {
            take(v.g, EntityType::PolylineSegment, vp);
            if (vp.code == 42) v.g.g42 = readReal(vp.value);
            if (vp.code == 70) v.flags = readInt(vp.value);
          }))
        return;
      vertices.push_back(v);
    }
    if (!ended && !d_.notDxf) d_.damaged = true;
    if (d_.damaged || d_.notDxf) return;
    if (header.g67 == 1) return passOver("PAPER");
    const int flags = header.g70;
    const bool mesh = (flags & (16 | 64)) != 0, plan3d = (flags & 8) != 0;
    const DxfPlane plane = plan3d ? DxfPlane::World : PlaneOfExtrusion(header.ex, header.ey, header.ez);
    bool bad = header.bad;
    for (const Vertex& v : vertices) bad = bad || v.g.bad;
    if (mesh || bad || plane == DxfPlane::Other) return passOver("POLYLINE");

    DxfEntity base;
    base.type = EntityType::PolylineSegment;
    applyCommon(base, header, false);
    std::vector<DxfEntity> segments;
    DxfEntity segment = base;
    bool first = true, stopped = false;
    float firstX = 0, firstY = 0, bulge = 0;
    for (const Vertex& v : vertices) {
      if ((v.flags & 128) != 0 && (v.flags & 64) == 0) continue;  // a face record
      if ((v.flags & 16) != 0) continue;                          // a spline frame point
      if (stopped) continue;
      if (!v.g.x10 || !v.g.y20) {
        stopped = !first;
        continue;
      }
      const float x = float(*v.g.x10), y = float(*v.g.y20);
      if (first) {
        segment.x1 = firstX = x, segment.y1 = firstY = y;
        first = false;
      } else {
        if (v.g.has8 || v.g.has6 || v.g.colour) applyCommon(segment, withHeader(header, v.g), false);
        segment.x2 = x, segment.y2 = y;
        segment.x3 = bulge;
        segments.push_back(segment);
        segment = base;
        segment.x1 = x, segment.y1 = y;
      }
      bulge = float(v.g.g42.value_or(0));
    }
    if ((flags & 1) != 0 && !segments.empty()) {
      const DxfEntity& last = segments.back();
      segment.layer = last.layer, segment.style = last.style, segment.colour = last.colour;
      segment.x2 = firstX, segment.y2 = firstY;
      segment.x3 = bulge;
      segments.push_back(segment);
    }
    if (segments.empty()) return;
    ++d_.drawn;
    for (DxfEntity& s : segments) {
      straightenHugeArc(s);
      if (plane == DxfPlane::Mirrored) MirrorIntoWorld(s);
      store(std::move(s));
    }
  }

  // A vertex's own layer, line type and colour over the header's.
  static Groups withHeader(const Groups& header, const Groups& vertex) {
    Groups g = header;
    if (vertex.has8) g.g8 = vertex.g8, g.has8 = true;
    if (vertex.has6) g.g6 = vertex.g6, g.has6 = true;
    if (vertex.colour) g.colour = vertex.colour;
    return g;
  }

  // A bulge whose arc would reach beyond the float range makes the segment a line.
  static void straightenHugeArc(DxfEntity& s) {
    const double b = s.x3;
    if (b == 0) return;
    const double chord = std::hypot(double(s.x2) - s.x1, double(s.y2) - s.y1);
    const double radius = chord * (1 + b * b) / (4 * std::fabs(b));
    if (!std::isfinite(radius) || radius + std::fabs(double(s.x1)) + std::fabs(double(s.y1)) > kFloatMax) s.x3 = 0;
  }

  void store(DxfEntity e) {
    if (int(d_.entities.size()) >= kLastEntitySlot) {
      d_.tooMany = true;
      return;
    }
    d_.entities.push_back(std::move(e));
  }

  DxfPairs in_;
  DxfDrawing d_;
  Section section_ = Section::None;
  bool layerTable_ = false;
  bool utf8_ = false;
  bool sawDxf_ = false;
  int block_ = -1;
  // Names as the file spells them to the first layer row and to the block index.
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
