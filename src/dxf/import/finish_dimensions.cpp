#include "dxf/import/finish_dimensions.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "commands/angular_dimension.h"
#include "commands/dimension_text.h"
#include "commands/ortho_dimension.h"
#include "database/measure_format.h"
#include "dxf/import/import.h"
#include "dxf/import/text_layout.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

// Until the finishing a kept dimension holds its size in entArrowSize, its value in entAngle2
// and whether its text has its middle given in entAngle3 (1 or 0); an ortho dimension's text
// angle is in entAngle1 already.
bool textMiddleGiven(const Program& p, int i) { return p.entAngle3[i] == 1; }

bool isDimension(EntityType type) {
  return type == EntityType::OrthoDimension || type == EntityType::RadialDimension || type == EntityType::Leader ||
         type == EntityType::AngularDimension;
}

// Where a text `length` long and `size` high at `degrees` starts (its upper-left corner) for the
// middle of its capitals to stand at `middle`: back along it by half its length, and up across it
// to the top of its letters.
DrawPt startAroundMiddle(DrawPt middle, double degrees, float length, float size) {
  const double along = degrees * kRadiansPerDegree;
  const PointF back = ComputePointAtAngle(middle.x, middle.y, -length / 2.0, along);
  return ComputePointAtAngle(back.x, back.y, (1 - kDxfCapHeight / 2) * size, along + kHalfPi);
}

// One kept dimension or leader in drawing units.
class Finishing {
 public:
  Finishing(Program& p, int i) : p_(p), i_(i) {
    const EntityPoints kept = StoredPoints(p, i);
    for (int k = 0; k < 5; ++k) pt_[k] = kept[k];
    const float given = p.entArrowSize[i] * kDxfSizePerFileHeight;
    size_ = given > 0 ? given : p.arrowSize;
  }

  void finish() {
    switch (p_.entType[i_]) {
      case EntityType::OrthoDimension: return ortho();
      case EntityType::RadialDimension: case EntityType::Leader: return shoulder();
      case EntityType::AngularDimension: return angular();
      default: return;
    }
  }

 private:
  // A length kept in inches, in drawing units.
  float lengthOfValue() const { return float(p_.entAngle2[i_] * 12); }

  // Takes the text of the value and measures it as the dimension's text is drawn.
  float takeText(const std::string& value) {
    p_.entText[i_] = DxfDimensionText(p_.entText[i_], value);
    p_.entFont[i_] = p_.textFont;
    return DimensionTextLength(p_, p_.entText[i_], p_.entFont[i_], size_);
  }

  // Its text at its middle, when given, or at `own`.
  void placeText(DrawPt own, double degrees, float length) {
    const DrawPt at = textMiddleGiven(p_, i_) ? startAroundMiddle(pt_[4], degrees, length, size_) : own;
    SetStoredPoint(p_, i_, 4, at);
  }

  void setPoints(std::initializer_list<int> ks) {
    for (const int k : ks) SetStoredPoint(p_, i_, k - 1, pt_[k - 1]);
  }

  // Types 7 to 9 keep the terminator style and the size as their commands store them.
  void setStyleAndSize() {
    p_.entTermStyle[i_] = float(p_.dimStyle);
    p_.entArrowSize[i_] = size_;
    p_.entAngle2[i_] = size_;
    p_.entAngle3[i_] = 0;
    p_.entStyle[i_] = 0;
  }

  void ortho() {
    const float length = takeText(FormattedLength(p_, lengthOfValue()));
    setPoints({1, 2, 3, 4});
    const DrawPt e2 = pt_[2], e1 = pt_[3];
    const int side = DimensionTextAngle(AngleOfPointAboutCentre(e1, e2)).side;
    placeText(DimensionTextAnchor(e1, e2, side, length, size_), p_.entAngle1[i_], length);
    setStyleAndSize();
  }

  // A radial dimension or leader: its shoulder runs right of its elbow, its text level beside it.
  void shoulder() {
    const float length = takeText(FormattedLength(p_, lengthOfValue()));
    const DrawPt elbow = pt_[1];
    setPoints({1, 2});
    SetStoredPoint(p_, i_, 2, ShoulderEnd(elbow, size_));
    if (p_.entType[i_] == EntityType::RadialDimension) setPoints({4});
    placeText(ShoulderTextPosition(elbow, size_), 0, length);
    p_.entAngle1[i_] = 0;
    setStyleAndSize();
  }

  void angular() {
    const float length = takeText(AngularValueText(p_.entAngle2[i_], p_.angleFormat).value_or(""));
    const DrawPt v = pt_[0], leg1 = pt_[1], leg2 = pt_[2];
    const float radius = Distance(v, pt_[3]);
    const AngularArcEnds ends = AngularArcEndsOf(v, leg1, leg2, radius, size_, p_.dimStyle == 1);
    const AngularTextPlace text =
        AngularTextPlaceOf(v, AngularSweepOf(v, leg1, leg2).bisector, radius, size_, length);
    setPoints({1, 2, 3});
    SetStoredPoint(p_, i_, 3, ends.start);
    placeText(text.start, text.degrees, length);
    p_.entRadius[i_] = radius;
    p_.entAngle1[i_] = AngleOfPointAboutCentre(v, ends.start);
    p_.entAngle2[i_] = AngleOfPointAboutCentre(v, ends.end);
    p_.entAngle3[i_] = text.degrees;
    p_.entTermStyle[i_] = size_;
    p_.entArrowSize[i_] = size_;
    p_.entStyle[i_] = p_.dimStyle;
  }

  Program& p_;
  const int i_;
  DrawPt pt_[5];
  float size_ = 0;
};

}  // namespace

void KeepDxfDimension(Program& p, int i, const DxfEntity& e) {
  p.entArrowSize[i] = float(e.size);
  p.entAngle1[i] = e.angle1;
  p.entAngle2[i] = e.measured;
  p.entAngle3[i] = e.textMiddle ? 1 : 0;
  p.entText[i] = e.text;
}

void FinishDxfDimensions(Program& p) {
  for (int i = 1; i < p.entCount; ++i)
    if (isDimension(p.entType[i])) Finishing(p, i).finish();
}

std::string DxfDimensionText(const std::string& group1, const std::string& value) {
  if (group1.empty() || group1 == "<>") return value;
  if (group1 == " ") return "";
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t mark = group1.find("<>", at);
    out += group1.substr(at, mark - at);
    if (mark == std::string::npos) return out;
    out += value;
    at = mark + 2;
  }
}

}  // namespace tav
