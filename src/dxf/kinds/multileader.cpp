// MULTILEADER (and its older name MLEADER), in the world's coordinates: its text and its leader
// lines with their arrowheads, from the data of its context ("CONTEXT_DATA{" to "}").
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "dxf/kinds/leader.h"
#include "dxf/kinds/mtext.h"
#include "dxf/read/interpreter.h"

namespace tav {

namespace {

// A colour as a MULTILEADER gives it: its kind in the top byte (0xC0 by layer, 0xC1 by block,
// 0xC2 RGB, 0xC3 an index in the low byte).
constexpr int kRawColourByLayer = 0xC0, kRawColourByBlock = 0xC1, kRawColourIndex = 0xC3;

// One leader line: its vertices from its arrowhead on (10, 20, 30) and its colour (92).
struct MLeaderLine {
  std::vector<DxfVec> vertices;
  std::optional<int> colour;
};

// One leader ("LEADER{" to "}"): where its lines end (10, 20, 30), its landing's direction (11,
// 21, 31, when 291 says it has one) and length (40), whether it joins the text at its side (271 =
// 0) or at its top or bottom, and its lines ("LEADER_LINE{" to "}").
struct MLeaderLeader {
  DxfVec last, landing{1, 0, 0};
  bool hasLanding = false;
  double landingLength = 1;
  int attachment = 0;
  std::vector<MLeaderLine> lines;
};

// What a MULTILEADER draws by: from its context, its scale (40), its text's height (41), its
// arrowheads' size (140), and the MTEXT of its text content (290 = 1): its text (304), plane
// (11, 21, 31), insertion point (12, 22, 32), direction (13, 23, 33), width (43), line spacing
// (45), colour (90) and attachment (171: 1 left, 2 centre, 3 right, hung from the top); then its
// leaders. After its context: how its leader lines are drawn (170: 0 not, 1 straight, 2 as
// splines), whether they have a landing (291) and their colour (91).
struct MLeaderGroups {
  bool context = false, hasText = false;
  double scale = 1, textHeight = 0, arrowSize = 0, width = 0, lineSpacing = 1;
  DxfVec insert, direction{1, 0, 0}, plane{0, 0, 1};
  int attachment = 1, leaderType = 1;
  std::optional<int> textColour, lineColour;
  bool landing = true;
  std::string_view content;
  std::vector<MLeaderLeader> leaders;
};

MLeaderGroups readMLeaderGroups(DxfReading& r) {
  MLeaderGroups g;
  const DxfVec up = r.at.toWorld.z;
  enum class Level { Entity, Context, Leader, Line } level = Level::Entity;
  bool afterContext = false;
  // A coordinate of a point by its group's code, `code` its x's.
  const auto coordinate = [&](DxfVec& p, const DxfPair& pair, int code) {
    if (pair.code == code) p.x = r.real(pair.value);
    else if (pair.code == code + 10) p.y = r.real(pair.value);
    else if (pair.code == code + 20) p.z = r.realAlong(pair.value, up);
  };
  for (const DxfPair& pair : r.groups) {
    switch (level) {
      case Level::Entity:
        if (pair.code == 300 && pair.value == "CONTEXT_DATA{" && !afterContext) {
          level = Level::Context, g.context = true;
        } else if (afterContext) {
          if (pair.code == 170) g.leaderType = ReadDxfInt(pair.value);
          if (pair.code == 291) g.landing = ReadDxfInt(pair.value) != 0;
          if (pair.code == 91) g.lineColour = ReadDxfInt(pair.value);
        }
        break;
      case Level::Context:
        switch (pair.code) {
          case 301: level = Level::Entity, afterContext = true; break;
          case 302: level = Level::Leader, g.leaders.emplace_back(); break;
          case 40: g.scale = r.real(pair.value); break;
          case 41: g.textHeight = r.real(pair.value); break;
          case 140: g.arrowSize = r.real(pair.value); break;
          case 290: g.hasText = ReadDxfInt(pair.value) == 1; break;
          case 304: g.content = pair.value; break;
          case 11: case 21: case 31: coordinate(g.plane, pair, 11); break;
          case 12: case 22: case 32: coordinate(g.insert, pair, 12); break;
          case 13: case 23: case 33: coordinate(g.direction, pair, 13); break;
          case 43: g.width = r.real(pair.value); break;
          case 45: g.lineSpacing = r.real(pair.value); break;
          case 90: g.textColour = ReadDxfInt(pair.value); break;
          case 171: g.attachment = ReadDxfInt(pair.value); break;
          default: break;
        }
        break;
      case Level::Leader: {
        MLeaderLeader& leader = g.leaders.back();
        switch (pair.code) {
          case 303: level = Level::Context; break;
          case 304: level = Level::Line, leader.lines.emplace_back(); break;
          case 10: case 20: case 30: coordinate(leader.last, pair, 10); break;
          case 11: case 21: case 31: coordinate(leader.landing, pair, 11); break;
          case 291: leader.hasLanding = ReadDxfInt(pair.value) != 0; break;
          case 40: leader.landingLength = r.real(pair.value); break;
          case 271: leader.attachment = ReadDxfInt(pair.value); break;
          default: break;
        }
        break;
      }
      case Level::Line: {
        MLeaderLine& line = g.leaders.back().lines.back();
        if (pair.code == 305) level = Level::Leader;
        if (pair.code == 10) line.vertices.push_back({r.real(pair.value)});
        if (pair.code == 20 && !line.vertices.empty()) line.vertices.back().y = r.real(pair.value);
        if (pair.code == 30 && !line.vertices.empty()) line.vertices.back().z = r.realAlong(pair.value, up);
        if (pair.code == 92) line.colour = ReadDxfInt(pair.value);
        break;
      }
    }
  }
  return g;
}

// The look of a part drawn in the colour `raw`: by layer, or an index, as they say; the
// MULTILEADER's own look otherwise (by block: the MULTILEADER is the block its parts are drawn
// in).
DxfLook lookOfRawColour(DxfReading& r, const DxfLook& own, std::optional<int> raw) {
  if (!raw) return own;
  const int kind = (*raw >> 24) & 0xFF;
  if (kind != kRawColourByLayer && kind != kRawColourIndex) return own;
  DxfCommon c = r.common;
  c.colour = kind == kRawColourByLayer ? 256 : *raw & 0xFF;
  return r.interpreter.look(c, r.at);
}

}  // namespace

// Its text, laid out as an MTEXT of its context's text height, width times its scale, attached at
// its top; then each leader line: its vertices, on from the end of its leader (through it, when
// it has a landing, to the end of the landing, for a leader joined at the text's side), drawn as
// lines or as a spline; at its first vertex a closed arrowhead pointing away from the next, the
// line starting from its back. Each line is drawn in its own colour, or, when that is by block,
// in its MULTILEADER's colour for leader lines. A MULTILEADER without context data is passed over.
bool ReadDxfMultiLeader(DxfReading& r) {
  const MLeaderGroups g = readMLeaderGroups(r);
  if (r.bad || !g.context) return false;
  const DxfLook own = r.out.look;
  const DxfVec normal = Length(g.plane) > 0 ? g.plane : DxfVec{0, 0, 1};
  if (g.hasText && !g.content.empty() && g.textHeight > 0) {
    DxfMText m;
    m.insert = g.insert;
    m.xAxis = g.direction;
    m.extrusion = normal;
    m.height = g.textHeight;
    m.width = std::max(g.width * g.scale, 0.0);
    m.lineSpacing = std::clamp(g.lineSpacing, 0.25, 4.0);
    m.attachment = g.attachment >= 1 && g.attachment <= 3 ? g.attachment : 1;
    m.content = g.content;
    r.out.look = lookOfRawColour(r, own, g.textColour);
    EmitDxfMText(r, m);
  }
  if (g.leaderType != 1 && g.leaderType != 2) return true;
  const bool spline = g.leaderType == 2;
  for (const MLeaderLeader& leader : g.leaders) {
    const DxfVec landing = leader.hasLanding && Length(leader.landing) > 0 ? leader.landing : DxfVec{1, 0, 0};
    const DxfVec landingEnd = leader.last + (leader.landingLength / Length(landing)) * landing;
    for (const MLeaderLine& line : leader.lines) {
      std::vector<DxfVec> points = line.vertices;
      if (leader.attachment == 0) {
        if (g.landing && !spline) points.push_back(leader.last);
        points.push_back(landingEnd);
      } else {
        points.push_back(leader.last);
      }
      if (points.size() < 2) continue;
      const bool ownColour = line.colour && ((*line.colour >> 24) & 0xFF) != kRawColourByBlock;
      r.out.look = lookOfRawColour(r, own, ownColour ? line.colour : g.lineColour);
      const DxfVec toward = points[1] - points[0];
      if (Length(toward) > 0 && g.arrowSize > 0) {
        EmitDxfArrowhead(r, points[0], (-1.0) * toward, normal, g.arrowSize);
        points[0] = points[0] + (g.arrowSize / Length(toward)) * toward;
      }
      const std::size_t last = points.size() - 1;
      const DxfVec endTangent = leader.attachment == 0 ? landing : points[last] - points[last - 1];
      if (!EmitDxfLeaderPath(r, points, spline, toward, endTangent)) return false;
    }
  }
  return true;
}

}  // namespace tav
