#pragma once
#include <string>
#include <string_view>

#include "database/drawing_settings.h"
#include "dxf/format/reals.h"
#include "dxf/format/vec.h"
#include "engine/geometry.h"
#include "platform/colour.h"

namespace tav {

struct Program;

// A DXF file being written: value lines, each ended by CR LF, for a drawing moved by `offset`
// (DrawingOffset), which each point of the file gets back.
class DxfOutput {
 public:
  DxfOutput() = default;
  explicit DxfOutput(const DrawingOffset& offset) : offset_(offset) {}

  void line(std::string_view text) {
    out_.append(text.data(), text.size());
    endLine();
  }
  void real(float v);   // a computed 32-bit real
  void real(double v);  // a computed 64-bit real
  // A real that the drawing holds in a 32-bit field and that reading takes back through `back`,
  // with the digits that bring it back (AppendDxfReal); one worked out in 64 bits (`wide`) with
  // at least 15.
  void real(double v, DxfReadBack back, bool wide = false);
  void integer(int v);  // right-justified in six characters: "     0", "    64"
  // An entity's text in the file's code page, Windows-1252, with the codes that make it read
  // back as it is: a control character as its caret code ("^I", "^J"), every caret as "^ ", a
  // "%" followed by another as "%%%", a backslash that would start a "\U+" code as "\U+005C",
  // and a character the code page cannot hold as "\U+" and its four hex digits ("?" beyond
  // U+FFFF).
  void text(std::string_view utf8);
  std::string& bytes() { return out_; }

  // A drawing point (drawing units, y downward) at its place in the file: x = (x + offset x) /
  // 12 and y = -(y + offset y) / 12, inches with y upward, in 64-bit values.
  PointD place(double x, double y) const { return {(x + offset_.x) / 12, -(y + offset_.y) / 12}; }
  // A point of the file worked out from the drawing's own points as they stand (ToDxfPoint), at
  // its place in the file.
  PointD shift(PointD at) const { return {at.x + offset_.x / 12, at.y - offset_.y / 12}; }
  // How reading takes the file's x and y back into the drawing.
  DxfReadBack backX() const { return DxfReadBackX(offset_.x); }
  DxfReadBack backY() const { return DxfReadBackY(offset_.y); }

 private:
  void endLine() { out_.append("\r\n", 2); }

  std::string out_;
  DrawingOffset offset_;
};

// A drawing point in DXF units as the drawing stands, without its offset, as 32-bit values:
// x / 12 and y / -12 (inches, y upward).
PointF ToDxfPoint(float x, float y);

// The end of the ENTITIES section and of the file.
void WriteDxfEnd(DxfOutput& out);

// What every record of an entity names after its kind: its layer (as written), its line type
// and its colour, which gives the colour number.
struct DxfRecordHead {
  std::string_view layer;
  std::string_view lineType;
  Rgb colour = 0;
};

// One record each, from points of the file (DxfOutput::place) and lengths in inches; each ends
// with its "  0" line. Points, lengths and radii are numbers the drawing holds in 32 bits.
void WriteDxfLineRecord(DxfOutput& out, const DxfRecordHead& head, PointD start, PointD end);
void WriteDxfCircleRecord(DxfOutput& out, const DxfRecordHead& head, PointD centre, double radius);
// Angles in degrees.
void WriteDxfArcRecord(DxfOutput& out, const DxfRecordHead& head, PointD centre, double radius, double startDegrees,
                       double endDegrees);
void WriteDxfPointRecord(DxfOutput& out, const DxfRecordHead& head, PointD at);
// A closed 2D POLYLINE (flag 1) of the pieces of an arc chain in the file's units, as the drawing
// stands (DxfOutput::shift places them): one VERTEX at the start of each piece with the piece's
// bulge, then SEQEND. Vertices and bulges are 64-bit values, so that short arcs still meet at the
// tangents they were made with.
void WriteDxfClosedPolyline(DxfOutput& out, const DxfRecordHead& head, const DxfChain& chain);

// The TEXT record of entity i in the text style `style` from its position P and alignment point Q
// (drawing units, 64-bit), its size h (drawing units) and its angle (degrees): both points move
// kTextAscentPerSize x h to the right of the text direction (down the letters), from the top of the
// text to its baseline, exactly along the four axis directions, and are then placed in the file
// (DxfOutput::place), each as a 64-bit value; the height is h / kDxfSizePerFileHeight, the height
// of its capitals; the width factor (41) the text's, "1.0" for 1. A text entity (type 6) carries
// its justification and width factor, the text of a dimension or leader is always left-justified at
// a factor of 1.
void WriteDxfTextRecord(DxfOutput& out, const DxfRecordHead& head, std::string_view style, const Program& p, int i,
                        PointD position, PointD alignment, float h, double angleDegrees);

}  // namespace tav
