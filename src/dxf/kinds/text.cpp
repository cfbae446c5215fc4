// TEXT, ATTRIB and ATTDEF, in their own plane at the elevation of their first point's z.
#include <optional>

#include "dxf/kinds/kinds.h"

namespace tav {

namespace {

// A TEXT's groups, or an ATTRIB's: the same but for its vertical alignment (74, where a TEXT has
// 73; an ATTRIB's 73 is its field length) and its flags (70: 1 invisible). A text written
// backwards or upside down (71: 2, 4) reads forwards over the same box.
bool readTextLike(DxfReading& r, bool attrib) {
  DxfTextIn t;
  std::optional<std::string_view> z;
  int flags = 0;
  const int verticalCode = attrib ? 74 : 73;
  for (const DxfPair& pair : r.groups) {
    switch (pair.code) {
      case 10: t.x = r.real(pair.value); break;
      case 20: t.y = r.real(pair.value); break;
      case 30: z = pair.value; break;
      case 11: t.alignX = r.real(pair.value), t.hasAlignment = true; break;
      case 21: t.alignY = r.real(pair.value), t.hasAlignment = true; break;
      case 40: t.height = r.real(pair.value); break;
      case 50: t.rotation = r.real(pair.value); break;
      case 72:
        if (const std::optional<double> j = ReadDxfReal(pair.value)) t.justification = float(*j);
        break;
      case 70: flags = ReadDxfInt(pair.value); break;
      case 71:
        t.backward = (ReadDxfInt(pair.value) & 2) != 0;
        t.upsideDown = (ReadDxfInt(pair.value) & 4) != 0;
        break;
      case 1: t.text = r.text(pair.value); break;
      default:
        // Only 1 (bottom), 2 (middle) and 3 (top) move a text off its baseline.
        if (pair.code == verticalCode)
          if (const std::optional<double> v = ReadDxfReal(pair.value)) t.vertical = *v == 1 || *v == 2 || *v == 3 ? int(*v) : 0;
        break;
    }
  }
  const std::optional<DxfPlaneMap> plane = r.plane(z);
  if (r.bad) return false;
  if (attrib && (flags & 1) != 0) return true;
  r.out.text(*plane, t);
  return true;
}

}  // namespace

bool ReadDxfText(DxfReading& r) { return readTextLike(r, false); }
bool ReadDxfAttrib(DxfReading& r) { return readTextLike(r, true); }
// An ATTDEF of the drawing's own (those of a block are the templates of its inserts' ATTRIBs and
// are not drawn) shows its default value, as an ATTRIB does.
bool ReadDxfAttdef(DxfReading& r) { return readTextLike(r, true); }

}  // namespace tav
