#pragma once
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "platform/colour.h"

namespace tav {

struct Program;

// A DXF file being written: value lines, each ended by CR LF.
class DxfOutput {
 public:
  void line(std::string_view text) {
    out_ += text;
    out_ += "\r\n";
  }
  void real(float v);   // a computed 32-bit real
  void real(double v);  // a computed 64-bit real
  // An entity's text in the file's code page, Windows-1252, with the codes that make it read
  // back as it is: a control character as its caret code ("^I", "^J"), a "%" followed by
  // another as "%%%", a caret that would start a caret code as "^ ".
  void text(std::string_view utf8);
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// A drawing point in DXF units, as 32-bit values: x / 12 and y / -12 (inches, y upward).
PointF ToDxfPoint(float x, float y);
inline PointF ToDxfPoint(PointF q) { return ToDxfPoint(q.x, q.y); }

// The fixed HEADER and TABLES sections and the opening of the ENTITIES section, up to and
// including its first "  0" line.
void WriteDxfHeaderAndTables(DxfOutput& out);
// The end of the ENTITIES section and of the file.
void WriteDxfEnd(DxfOutput& out);

// One record each, on the layer "plek", from converted points and lengths; each ends with its
// "  0" line. The colour gives the colour number.
void WriteDxfLineRecord(DxfOutput& out, std::string_view lineType, Rgb colour, PointF start, PointF end);
void WriteDxfCircleRecord(DxfOutput& out, std::string_view lineType, Rgb colour, PointF centre, float radius);
// Angles in degrees.
void WriteDxfArcRecord(DxfOutput& out, std::string_view lineType, Rgb colour, PointF centre, float radius,
                       double startDegrees, double endDegrees);

// The TEXT record of entity i from its position P and alignment point Q (drawing units), its size
// h (drawing units) and its angle (degrees): both points move h to the right of the text
// direction (down the letters), exactly on the four axis directions and in 64-bit values
// between them; the height is h / 18. A text entity (type 6) carries its justification, the
// text of a dimension or leader is always left-justified.
void WriteDxfTextRecord(DxfOutput& out, const Program& p, int i, PointF position, PointF alignment, float h,
                        double angleDegrees);

}  // namespace tav
