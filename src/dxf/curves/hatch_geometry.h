#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "dxf/format/vec.h"

namespace tav {

// A HATCH entity of a DXF file: its boundary loops and the lines of its pattern, all in the
// hatch's own plane (its OCS: x and y; z is 0 throughout, the plane lying at `elevation` along
// the extrusion). Pure geometry in double precision.

// One family of pattern lines as the file gives it, already scaled and turned: lines in the
// direction `angle` (degrees) through base + k offset for every whole number k, each dashed from
// its own point base + k offset on by `dashes` over and over (a length above 0 is a dash, below
// 0 a gap, 0 a dot). No dashes, or dashes that add up to less than 1e-9, make a solid line.
struct DxfHatchPatternLine {
  double angle = 0;
  DxfVec base, offset;
  std::vector<double> dashes;
};

// One closed loop of the boundary: each piece starts exactly where the last one ended, and the
// last ends exactly where the first starts.
struct DxfHatchLoop {
  DxfChain chain;
  bool textBox = false;  // a loop kept around a text: the pattern runs through it
};

struct DxfHatch {
  double elevation = 0;       // group 30
  DxfVec extrusion{0, 0, 1};  // groups 210, 220, 230
  bool solid = true;          // group 70: a solid fill, else a pattern fill
  // The loops the fill takes by the hatch style (group 75): every loop (normal), the loops
  // flagged external or outermost (outer), the external ones (ignore); every loop when the
  // style would leave none.
  std::vector<DxfHatchLoop> loops;
  std::vector<DxfHatchPatternLine> pattern;  // groups 53, 43-46, 79 and 49 after group 78
};

struct DxfHatchGeometry {
  std::vector<DxfChain> boundary;               // each loop of the hatch as an arc chain
  std::vector<std::pair<DxfVec, DxfVec>> lines;  // the clipped pattern dashes; a dot is a pair of equal points
  bool patternTooLarge = false;                 // more than `maxLines` lines: `lines` left empty
  double work = 0;  // the crossings it computed, and the boundary pieces it set up for each family
};

// The most work one hatch's pattern may take: crossings of its lines with its boundary, and the
// boundary's pieces once for each of its families.
// A pattern of 5,000 lines takes some 10,000 (a line crossing many holes more); this leaves room
// for lines that cross the boundary without a dash inside.
inline constexpr double kMostHatchWork = 2.5e5;
// The most work the patterns of all the hatches of a file of `bytes` bytes may take, copies of
// blocks included: two hatches of the most work, then 100 a byte of the file, so that the time a
// file of many hatches, or a block of one copied many times, takes stays in proportion to the
// file.
inline double MostHatchWorkOfFile(std::size_t bytes) { return 2 * kMostHatchWork + 100 * double(bytes); }

// The boundary, and for a pattern fill its lines clipped to the loops (text boxes left out) by
// the even-odd rule: each pattern line's spans inside, touching spans joined, then dashed. At
// most `maxLines` lines are made. A pattern that would make more is too large and makes none; so
// is a family whose lines all fall on one (an offset of no length, or along the lines), one
// whose lines lie so far from its base point that the numbers no longer tell them apart, a
// pattern whose work would pass `mostWork` (crossings of its lines with the boundary, and the
// boundary's pieces once for each family), and one whose boundary reaches beyond 1e150.
DxfHatchGeometry HatchGeometry(const DxfHatch& h, std::size_t maxLines, double mostWork = kMostHatchWork);

}  // namespace tav
