#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dxf/curves/curves.h"
#include "dxf/format/values.h"
#include "dxf/read/drawing.h"
#include "dxf/read/placement.h"

namespace tav {

// The layer row, colour and line style a record takes once "by layer", "by block" and layer "0"
// are resolved, and whether an insert around it hid it.
struct DxfLook {
  std::int16_t layer = 0, style = 0;
  Rgb colour = kDxfDefaultColour;
  bool hidden = false;
};

// A TEXT or an ATTRIB as its groups give it, in its own plane.
struct DxfTextIn {
  double x = 0, y = 0;             // group 10, 20
  double alignX = 0, alignY = 0;   // group 11, 21
  bool hasAlignment = false;
  double height = 0, rotation = 0;  // group 40; group 50 in degrees
  double widthFactor = 1;          // group 41: how wide its letters are against their height
  float justification = 0;         // group 72
  int vertical = 0;                // 1 bottom, 2 middle, 3 top, else 0
  bool backward = false, upsideDown = false;  // group 71: its letters mirrored along (2), across (4)
  std::string text;                // UTF-8
};

// Makes the drawing's primitives (DxfEntity) in plan from what the readers give in their own
// coordinates and the map of their placement, each with `look`. A primitive whose coordinates or
// lengths lie beyond kDxfFarthest is not made and marks the record `failed`; past the table's
// last slot nothing more is kept and `tooMany` is set.
class DxfEmitter {
 public:
  DxfEmitter(std::vector<DxfEntity>& out, bool& tooMany) : out_(out), tooMany_(tooMany) {}

  DxfLook look;
  bool failed = false;

  std::size_t size() const { return out_.size(); }
  bool full() const { return tooMany_; }
  // Takes back what was made since size() was `mark`.
  void rollback(std::size_t mark) { out_.resize(mark); }

  // In the world's coordinates of the placement `m`.
  void line(const DxfMatrix& m, DxfVec a, DxfVec b);
  void point(const DxfMatrix& m, DxfVec p);
  // In an entity's own plane: a polyline segment with its bulge, an arc by its centre, radius and
  // angles in degrees (counter-clockwise), a circle, a text.
  void segment(const DxfPlaneMap& m, double x1, double y1, double x2, double y2, double bulge);
  void arc(const DxfPlaneMap& m, double cx, double cy, double r, double start, double end);
  void circle(const DxfPlaneMap& m, double cx, double cy, double r);
  void text(const DxfPlaneMap& m, DxfTextIn& t);
  // In plan: a whole ellipse and an elliptical arc by their centre and conjugate semi-diameters
  // (the arc from parameter t0 to t1 in radians, t1 > t0), and an arc chain.
  void ellipse(DxfVec c, DxfVec u, DxfVec v);
  void ellipticalArc(DxfVec c, DxfVec u, DxfVec v, double t0, double t1);
  void chain(const DxfChain& pieces);
  // A dimension or leader (types 7 to 10) worked out in plan (DxfOwnDimension), with `look`.
  void dimension(const DxfEntity& d);

 private:
  // The entity with `look` and the type, or none when the table is full.
  DxfEntity* add(EntityType type);
  // Whether every coordinate and length lies within kDxfFarthest; marks the record failed when
  // one does not.
  bool fits(std::initializer_list<double> values);

  std::vector<DxfEntity>& out_;
  bool& tooMany_;
};

// Turns a text whose plan is its mirror image (seen from below, or written backwards or upside
// down) to read forwards over the same box: its angle is already turned half a turn; left and right justification change places (aligned and fitted
// texts swap their two points), the point it hangs from follows, and its vertical alignment stays
// with the point it hangs from.
void TurnTextToReadForwards(DxfEntity& e);

}  // namespace tav
