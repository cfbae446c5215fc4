// TEXT, ATTRIB and ATTDEF, in their own plane at the elevation of their first point's z.
#include <optional>

#include "dxf/kinds/kinds.h"
#include "dxf/kinds/mtext.h"

namespace tav {

namespace {

enum class TextKind { Text, Attrib, Attdef };

// Where a group of an ATTRIB or ATTDEF stands: among the text's own groups, after the marker of
// the attribute's own (AcDbAttribute, AcDbAttributeDefinition), or after a group 101, among the
// groups of the MTEXT embedded in it.
enum class Part { Text, Attribute, Embedded };

// Whether a group 100 opens the groups an attribute has beyond a text's.
bool attributeMarker(const DxfPair& pair) {
  return pair.code == 100 && (pair.value == "AcDbAttribute" || pair.value == "AcDbAttributeDefinition");
}

// A TEXT's groups, or an ATTRIB's or ATTDEF's, read in file order: the same but for its vertical
// alignment (74, where a TEXT has 73; an attribute's 73 is its field length), its flags (70: 1
// invisible) and its tag (2). Past an attribute's own marker only 74, 70 and 2 are read: the
// 71, 72 and 11/21/31 that release 2018 writes there say how its MTEXT form is laid out, not
// where the text stands. The groups after a 101 are those of the MTEXT embedded in it, which
// shows a value of several lines as an MTEXT shows it. A file without markers (release 12)
// reads every group as the text's. A text written backwards or upside down (71: 2, 4) reads
// forwards over the same box. An ATTDEF shows its tag, as the drawing shows a definition that
// no insert has filled in.
bool readTextLike(DxfReading& r, TextKind kind) {
  DxfTextIn t;
  std::optional<std::string_view> z;
  int flags = 0;
  std::string_view tag;
  const bool attribute = kind != TextKind::Text;
  const int verticalCode = attribute ? 74 : 73;
  Part part = Part::Text;
  std::span<const DxfPair> embedded;
  for (std::size_t k = 0; k < r.groups.size() && part != Part::Embedded; ++k) {
    const DxfPair& pair = r.groups[k];
    if (attribute && pair.code == 101) {
      part = Part::Embedded;
      embedded = r.groups.subspan(k + 1);
      break;
    }
    if (attribute && attributeMarker(pair)) part = Part::Attribute;
    if (pair.code == verticalCode) {
      // Only 1 (bottom), 2 (middle) and 3 (top) move a text off its baseline.
      if (const std::optional<double> v = ReadDxfReal(pair.value)) t.vertical = *v == 1 || *v == 2 || *v == 3 ? int(*v) : 0;
      continue;
    }
    if (pair.code == 70) flags = ReadDxfInt(pair.value);
    if (pair.code == 2) tag = pair.value;
    if (part == Part::Attribute) continue;
    switch (pair.code) {
      case 10: t.x = r.real(pair.value); break;
      case 20: t.y = r.real(pair.value); break;
      case 30: z = pair.value; break;
      case 11: t.alignX = r.real(pair.value), t.hasAlignment = true; break;
      case 21: t.alignY = r.real(pair.value), t.hasAlignment = true; break;
      case 40: t.height = r.real(pair.value); break;
      case 41: t.widthFactor = r.real(pair.value); break;
      case 50: t.rotation = r.real(pair.value); break;
      case 72:
        if (const std::optional<double> j = ReadDxfReal(pair.value)) t.justification = float(*j);
        break;
      case 71:
        t.backward = (ReadDxfInt(pair.value) & 2) != 0;
        t.upsideDown = (ReadDxfInt(pair.value) & 4) != 0;
        break;
      case 1: t.text = r.text(pair.value); break;
      default: break;
    }
  }
  const std::optional<DxfPlaneMap> plane = r.plane(z);
  if (r.bad) return false;
  if (attribute && (flags & 1) != 0) return true;
  if (kind == TextKind::Attdef) t.text = r.text(tag);
  if (kind == TextKind::Attrib && !embedded.empty())
    if (const std::optional<DxfMText> m = ReadDxfMText(embedded)) return EmitDxfMText(r, *m);
  r.out.text(*plane, t);
  return true;
}

// The flags (group 70) of an ATTRIB or ATTDEF: the last before the groups of an MTEXT embedded in
// it.
int attributeFlags(std::span<const DxfPair> groups) {
  int flags = 0;
  for (const DxfPair& pair : groups) {
    if (pair.code == 101) break;
    if (pair.code == 70) flags = ReadDxfInt(pair.value);
  }
  return flags;
}

}  // namespace

bool DxfAttribDrawsNothing(std::span<const DxfPair> groups) {
  return ReadDxfCommon(groups).invisible || (attributeFlags(groups) & 1) != 0;
}

bool DxfAttdefDrawsNothingInBlock(std::span<const DxfPair> groups) {
  const int flags = attributeFlags(groups);
  return ReadDxfCommon(groups).invisible || (flags & 1) != 0 || (flags & 2) == 0;
}

bool ReadDxfText(DxfReading& r) { return readTextLike(r, TextKind::Text); }
bool ReadDxfAttrib(DxfReading& r) { return readTextLike(r, TextKind::Attrib); }
// An ATTDEF of the drawing's own (those of a block are the templates of its inserts' ATTRIBs and
// are not drawn) shows its tag.
bool ReadDxfAttdef(DxfReading& r) { return readTextLike(r, TextKind::Attdef); }

}  // namespace tav
