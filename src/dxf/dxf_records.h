#pragma once
#include <string>
#include <string_view>

#include "dxf/dxf_vec.h"
#include "engine/geometry.h"
#include "platform/colour.h"

namespace tav {

struct Program;

// A DXF file being written: value lines, each ended by CR LF.
class DxfOutput {
 public:
  void line(std::string_view text) {
    out_.append(text.data(), text.size());
    endLine();
  }
  void real(float v);   // a computed 32-bit real
  void real(double v);  // a computed 64-bit real
  void integer(int v);  // right-justified in six characters: "     0", "    64"
  // An entity's text in the file's code page, Windows-1252, with the codes that make it read
  // back as it is: a control character as its caret code ("^I", "^J"), every caret as "^ ", a
  // "%" followed by another as "%%%", a backslash that would start a "\U+" code as "\U+005C",
  // and a character the code page cannot hold as "\U+" and its four hex digits ("?" beyond
  // U+FFFF).
  void text(std::string_view utf8);
  std::string& bytes() { return out_; }

 private:
  void endLine() { out_.append("\r\n", 2); }

  std::string out_;
};

// A drawing point in DXF units, as 32-bit values: x / 12 and y / -12 (inches, y upward).
PointF ToDxfPoint(float x, float y);
inline PointF ToDxfPoint(PointF q) { return ToDxfPoint(q.x, q.y); }

// The end of the ENTITIES section and of the file.
void WriteDxfEnd(DxfOutput& out);

// What every record of an entity names after its kind: its layer (as written), its line type
// and its colour, which gives the colour number.
struct DxfRecordHead {
  std::string_view layer;
  std::string_view lineType;
  Rgb colour = 0;
};

// One record each, from converted points and lengths; each ends with its "  0" line.
void WriteDxfLineRecord(DxfOutput& out, const DxfRecordHead& head, PointF start, PointF end);
void WriteDxfCircleRecord(DxfOutput& out, const DxfRecordHead& head, PointF centre, float radius);
// Angles in degrees.
void WriteDxfArcRecord(DxfOutput& out, const DxfRecordHead& head, PointF centre, float radius, double startDegrees,
                       double endDegrees);
void WriteDxfPointRecord(DxfOutput& out, const DxfRecordHead& head, PointF at);
// A closed 2D POLYLINE (flag 1) of the pieces of an arc chain in the file's units: one VERTEX at
// the start of each piece with the piece's bulge, then SEQEND. Vertices and bulges are 64-bit
// values, so that short arcs still meet at the tangents they were made with.
void WriteDxfClosedPolyline(DxfOutput& out, const DxfRecordHead& head, const DxfChain& chain);

// The TEXT record of entity i in the text style `style` from its position P and alignment point
// Q (drawing units), its size h (drawing units) and its angle (degrees): both points move h to
// the right of the text direction (down the letters), exactly on the four axis directions and in
// 64-bit values between them; the height is h / 18. A text entity (type 6) carries its
// justification, the text of a dimension or leader is always left-justified.
void WriteDxfTextRecord(DxfOutput& out, const DxfRecordHead& head, std::string_view style, const Program& p, int i,
                        PointF position, PointF alignment, float h, double angleDegrees);

}  // namespace tav
