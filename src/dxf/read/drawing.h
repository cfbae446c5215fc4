#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "database/entity_table.h"
#include "dxf/format/vocabulary.h"

namespace tav {

// One primitive of a DXF file as read, in the world's plan in inches (y upward), in 64-bit values
// until the import is finished (FinishDxfImport): what becomes one slot of the entity table.
struct DxfEntity {
  // Line, circle, arc, ellipse, point, text or polyline segment; an ortho, radial or angular
  // dimension or a leader drawn from a DIMENSION's points.
  EntityType type = EntityType::Empty;
  // Line: start 1, end 2. Circle and arc: centre 1. Ellipse: the end of its first axis 1, centre
  // 2, the ratio of its second semi-axis to its first x3. Point: 1. Text: first alignment point 1,
  // height x2, justification (group 72) y2, second alignment point 3. Segment: start 1, end 2,
  // bulge x3. Dimensions and leaders: points 1 to 5 as the entity table's of their type, but an
  // angular dimension's point 4 is a point of its arc and point 5 of every one is its text's
  // middle (see DxfOwnDimension).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0, x5 = 0, y5 = 0;
  double radius = 0;
  // Arc: start and end angle. Text: rotation. An ortho dimension's text angle. In degrees; the
  // slot takes an arc's in radians.
  double angle1 = 0, angle2 = 0;
  // A dimension's or leader's size (its arrows and the height of its text) in inches, 0 for the
  // program's own; its value, a length in inches or an angle in degrees.
  double size = 0, measured = 0;
  std::int16_t layer = 0, style = 0;
  Rgb colour = kDxfDefaultColour;
  bool hidden = false;      // an insert that placed it lies on a hidden layer
  bool alignment = false;   // a text's second alignment point was given
  bool textMiddle = false;  // a dimension's point 5 is where its text's middle stands; else the program places it
  int vertical = 0;        // a text's vertical alignment (group 73): 1 bottom, 2 middle, 3 top, else 0
  // A text's width factor (group 41) times the stretch of an unequally scaled insert along its
  // baseline over the stretch across it.
  double widthFactor = 1;
  std::string text;        // a text's value, a dimension's group 1; UTF-8
};

// A layer row: its name (UTF-8), its colour, whether it is hidden (a negative colour number or
// frozen) and its line style.
struct DxfLayer {
  std::string name;
  Rgb colour = kDxfDefaultColour;
  bool hidden = false;
  std::int16_t style = 0;
};

// A whole DXF file as read. Names and texts are UTF-8.
struct DxfDrawing {
  std::vector<DxfLayer> layers;     // at most 1000, at least one
  int workLayer = 0;                // the row that becomes the working layer
  std::vector<DxfEntity> entities;  // in file order, at most one per entity slot
  int drawn = 0;                    // the records of the drawing that made an entity
  double inchesPerUnit = 1;         // the length of the file's unit ($INSUNITS)
  // What the drawing's records passed over, by kind ("LWPOLYLINE", "PAPER" for paper space,
  // "XREF" for an insert of an external reference).
  std::map<std::string, int, std::less<>> passedOver;
  bool notDxf = false;   // empty, binary, or without any section or entity
  bool damaged = false;  // not in pairs, or cut short inside a pair, an entity or a layer entry
  bool tooMany = false;  // entities beyond the last slot were left out
};

}  // namespace tav
