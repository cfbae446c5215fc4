#include "database/entity_store.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "database/text_length.h"
#include "database/text_width_factor.h"
#include "program/program.h"

namespace tav {
namespace {

// The five point fields of a slot, by number 1..5.
using PointField = ZeroedColumn<float> EntityTable::*;
constexpr PointField kEntX[] = {nullptr, &EntityTable::entX1, &EntityTable::entX2, &EntityTable::entX3,
                                &EntityTable::entX4, &EntityTable::entX5};
constexpr PointField kEntY[] = {nullptr, &EntityTable::entY1, &EntityTable::entY2, &EntityTable::entY3,
                                &EntityTable::entY4, &EntityTable::entY5};

// The slot a store routine writes, or -1 when entCount is no slot an entity may take (slot 0
// is the drawing header, and there is nothing past 60000).
int storeSlot(const Program& p) {
  return p.entCount >= 1 && p.entCount <= kLastEntitySlot ? p.entCount : -1;
}

// Point `field` (1..5) of slot i := point register `reg`.
void setPoint(Program& p, int i, int field, int reg) {
  (p.*kEntX[field])[i] = p.ptX[reg];
  (p.*kEntY[field])[i] = p.ptY[reg];
}

void setCommon(Program& p, int i, EntityType type) {
  p.entLayer[i] = p.workLayer;
  p.entStatus[i] = Status::On;
  p.entColour[i] = p.curColour;
  p.entType[i] = type;
}

// The text, size and terminator fields shared by the dimension and leader types.
void setAnnotation(Program& p, int i) {
  p.entArrowSize[i] = p.arrowSize;
  p.entAngle2[i] = static_cast<double>(p.arrowSize);
  p.entText[i] = p.frmMain.Text3.text;
  p.entFont[i] = p.frmMain.pic1.fontName;
}

// Types 8 and 9 differ only in where their points come from.
void setRadialLike(Program& p, int i, EntityType type) {
  p.entTermStyle[i] = static_cast<float>(p.dimStyle);
  setAnnotation(p, i);
  p.entAngle1[i] = 0.0;
  setCommon(p, i, type);
  p.entStyle[i] = 0;
}

// Records at `slot` the width allowance of a text measured `length` long: kTextWidthAllowance
// times it. An allowance a float cannot hold (or no number) is never written: a record holding it
// is one no file keeps, so the drawing would not open again once saved.
void setTextAllowance(Program& p, int slot, float length) {
  const double allowance = kTextWidthAllowance * length;
  if (std::fabs(allowance) <= std::numeric_limits<float>::max()) p.entRadius[slot] = static_cast<float>(allowance);
}

}  // namespace

void StoreLineEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    setPoint(p, i, 1, 1);
    setPoint(p, i, 2, 2);
    setCommon(p, i, EntityType::Line);
    p.entStyle[i] = p.curStyle;
  }
  UpdateMemoryGauge(p);
}

void StoreCircleEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    setPoint(p, i, 1, 6);
    p.entRadius[i] = p.workRadius;
    setCommon(p, i, EntityType::Circle);
    p.entStyle[i] = p.curStyle;
  }
  UpdateMemoryGauge(p);
}

void StoreArcEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    for (int n = 1; n <= 4; ++n) setPoint(p, i, n, n);  // centre, start, end, middle
    p.entRadius[i] = p.workRadius;
    p.entAngle1[i] = p.arcStart;
    p.entAngle2[i] = p.arcEnd;
    setCommon(p, i, EntityType::Arc);
    p.entStyle[i] = p.curStyle;
  }
  UpdateMemoryGauge(p);
}

void StoreEllipseEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    setPoint(p, i, 1, 2);  // end of the first axis
    setPoint(p, i, 2, 3);  // centre
    p.entX3[i] = p.ptX[6];  // axis ratio
    setCommon(p, i, EntityType::Ellipse);
    p.entStyle[i] = p.curStyle;
  }
  UpdateMemoryGauge(p);
}

void StorePointEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    setPoint(p, i, 1, 1);
    setCommon(p, i, EntityType::Point);
    p.entStyle[i] = p.curStyle;
  }
  UpdateMemoryGauge(p);
}

void StoreTextWidth(Program& p, int slot, const std::string& text, const std::string& font, float size,
                    bool underline) {
  const float factor = TextWidthFactorOf(p.entTermStyle[slot]);
  setTextAllowance(p, slot, MeasuredTextLength(p.platform.metrics, text, font, size, underline, factor));
}

void RenewTextWidth(Program& p, int slot) {
  if (!validEntitySlot(slot)) return;
  StoreTextWidth(p, slot, p.entText[slot], p.entFont[slot], p.entX2[slot], p.entX3[slot] != 0);
}

void MendTextWidth(Program& p, int slot) {
  if (!validEntitySlot(slot) || p.entType[slot] != EntityType::Text) return;
  const float length = StoredTextLength(p, slot, p.entX3[slot] != 0);
  if (std::isfinite(length) && !(p.entRadius[slot] >= length)) setTextAllowance(p, slot, length);
}

void StoreTextEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    const std::string& text = p.frmMain.Text3.text;
    const bool underline = p.frmMain.menuChecked("tk12");
    setPoint(p, i, 1, 1);
    p.entX2[i] = p.textSize;
    p.entY2[i] = static_cast<float>(p.textJust);
    p.entX3[i] = 0.0f;
    p.entX4[i] = p.ptBaseX;  // the anchor the user placed
    p.entY4[i] = p.ptBaseY;
    StoreTextWidth(p, i, text, p.frmMain.pic1.fontName, p.textSize, underline);
    if (underline) p.entX3[i] = 1.0f;
    p.entAngle1[i] = p.textAngle;
    p.entText[i] = text;
    p.entFont[i] = p.frmMain.pic1.fontName;
    setCommon(p, i, EntityType::Text);
    p.entStyle[i] = 0;
  }
  UpdateMemoryGauge(p);
}

void StoreOrthoDimensionEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    for (int n = 1; n <= 4; ++n) setPoint(p, i, n, n + 4);
    setPoint(p, i, 5, 1);  // text position
    p.entTermStyle[i] = static_cast<float>(p.dimStyle);
    setAnnotation(p, i);
    p.entAngle1[i] = p.workAngleA;  // text angle, degrees
    setCommon(p, i, EntityType::OrthoDimension);
    p.entStyle[i] = 0;
  }
  UpdateMemoryGauge(p);
}

void StoreRadialDimensionEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    setPoint(p, i, 1, 1);  // centre of the measured circle or arc
    setPoint(p, i, 2, 2);  // elbow
    setPoint(p, i, 3, 5);  // shoulder end
    setPoint(p, i, 4, 3);  // arrow point
    setPoint(p, i, 5, 4);  // text position
    setRadialLike(p, i, EntityType::RadialDimension);
  }
  UpdateMemoryGauge(p);
}

void StoreLeaderEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    for (int n = 1; n <= 3; ++n) setPoint(p, i, n, n);  // tip, elbow, shoulder end
    setPoint(p, i, 5, 4);                                // text position
    setRadialLike(p, i, EntityType::Leader);
    p.entText[i] = p.leaderNote;  // what was typed for this leader, not what Text3 holds now
  }
  UpdateMemoryGauge(p);
}

// The terminator style goes into entStyle and the arrow size into entTermStyle, the other way
// round from the other dimension types; readers of type 10 rely on it.
void StoreAngularDimensionEntity(Program& p) {
  if (const int i = storeSlot(p); i >= 0) {
    setPoint(p, i, 1, 1);  // vertex
    setPoint(p, i, 2, 7);  // first leg
    setPoint(p, i, 3, 8);  // second leg
    setPoint(p, i, 4, 3);  // a point of the dimension arc
    setPoint(p, i, 5, 2);  // text position
    p.entTermStyle[i] = p.arrowSize;
    setAnnotation(p, i);
    p.entRadius[i] = p.workRadius;
    p.entAngle1[i] = p.arcStart;
    p.entAngle2[i] = p.arcEnd;
    p.entAngle3[i] = p.workAngleA;  // text angle, degrees
    setCommon(p, i, EntityType::AngularDimension);
    p.entStyle[i] = p.dimStyle;
  }
  UpdateMemoryGauge(p);
}

}  // namespace tav
