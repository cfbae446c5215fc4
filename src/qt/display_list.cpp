/*
 * Records a frame's figures and texts as ops, each holding a packed pen, the device rows it may
 * touch and an index into the array that holds its shape, then paints the ops that fall in a band
 * of rows. Consecutive lines with one pen merge into a single op. setSteady brackets runs of ops
 * that another list can copy whole with repeatRun, and seals the list so that no merge crosses a
 * run's edge. Texts added inside a run are steady: keepSteadyTexts and changingTexts let a caller
 * tell which texts stay between lists and where the others lie. paint draws by pass, caching one
 * QPen per packed pen in the per-thread state.
 */
#include "qt/display_list.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cmath>

#include "qt/qt_colour.h"

namespace tav {

namespace {

// Rows a one-pixel figure may colour beyond its exact extent, for the rasteriser's rounding.
constexpr double kRowMargin = 2;

// The colour keeps its low 24 bits and the dash style sits in bits 24 to 26, read back with the
// mask 7; any style outside kDash to kDashDotDot packs as 0.
std::uint32_t packPen(Rgb colour, int style) {
  const std::uint32_t dash = style >= kDash && style <= kDashDotDot ? std::uint32_t(style) : 0;
  return (std::uint32_t(colour) & 0xFFFFFFu) | (dash << 24);
}
// A text's pen: its colour, and whether it is the selection pen.
constexpr std::uint32_t kSelects = 1u << 27;
// Bit 27 lies above the style bits, so a selecting pen and a plain pen of one colour are different
// keys, both in the pen cache and in keepSteadyTexts.
std::uint32_t packTextPen(Rgb colour, bool selects) { return packPen(colour, kSolid) | (selects ? kSelects : 0); }
Rgb penColour(std::uint32_t pen) { return Rgb(pen & 0xFFFFFFu); }
int penStyle(std::uint32_t pen) { return int((pen >> 24) & 7u); }
bool penSelects(std::uint32_t pen) { return (pen & kSelects) != 0; }

// A device row of a finite or infinite y, the ends of int standing for anything beyond them.
int row(double y) { return int(std::clamp(y, double(INT_MIN), double(INT_MAX))); }

}  // namespace

// Width 0 makes a cosmetic pen, one device pixel wide whatever the painter's transform; dash
// patterns count in pen widths, so a dash runs 18 pixels on and 6 off.
QPen toQPen(Rgb colour, int style) {
  QPen pen(toQColor(colour), 0);
  switch (style) {
    case kDash: pen.setDashPattern({18, 6}); break;
    case kDot: pen.setDashPattern({3, 3}); break;
    case kDashDot: pen.setDashPattern({9, 6, 3, 6}); break;
    case kDashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
  }
  return pen;
}

// Moving to the arc's start first keeps arcTo from drawing a line from the path's origin to the
// arc.
void paintArc(QPainter& painter, const ArcShape& arc) {
  QPainterPath path;
  path.arcMoveTo(arc.box, arc.startDegrees);
  path.arcTo(arc.box, arc.startDegrees, arc.sweepDegrees);
  painter.drawPath(path);
}

void DisplayList::clear() {
  ops_.clear();
  lines_.clear();
  boxes_.clear();
  arcs_.clear();
  texts_.clear();
  steady_ = false;
  hasSteady_ = false;
  mixedColours_ = false;
  runs_.clear();
  sealed_ = 0;
}

// Opening a run records its begin at the current op count, and closing it sets its end there.
// Either way sealed_ moves to that count, so addLine never grows a Lines op across a run edge, and
// a run holds all of its own lines. A call that matches the current state does nothing.
void DisplayList::setSteady(bool steady) {
  if (steady == steady_) return;
  if (steady)
    runs_.emplace_back(ops_.size(), ops_.size());
  else
    runs_.back().second = ops_.size();
  steady_ = steady;
  sealed_ = ops_.size();
}

// Copies the run into this list as a steady run of its own, appending each op's shapes to this
// list's arrays and rebasing op.first onto them. A Lines op of count 3 gets the last three lines
// appended here. It copies nothing and fails while a run is open or when the index is out of
// range.
bool DisplayList::repeatRun(const DisplayList& from, std::size_t run) {
  if (steady_ || run >= from.runs_.size()) return false;
  setSteady(true);
  const auto [begin, end] = from.runs_[run];
  for (std::size_t k = begin; k < end; ++k) {
    Op op = from.ops_[k];
    noteColour(op.pen);
    switch (op.kind) {
      case Kind::Lines: case Kind::Point:
        lines_.insert(lines_.end(), from.lines_.begin() + op.first, from.lines_.begin() + op.first + op.count);
        op.first = std::uint32_t(lines_.size() - op.count);
        break;
      case Kind::Ellipse:
        boxes_.push_back(from.boxes_[op.first]);
        op.first = std::uint32_t(boxes_.size() - 1);
        break;
      case Kind::Arc:
        arcs_.push_back(from.arcs_[op.first]);
        op.first = std::uint32_t(arcs_.size() - 1);
        break;
      case Kind::Text:
        texts_.push_back(from.texts_[op.first]);
        op.first = std::uint32_t(texts_.size() - 1);
        hasSteady_ = true;
        break;
      case Kind::Pixel:  // keeps its place in the op itself
        break;
    }
    ops_.push_back(op);
  }
  setSteady(false);
  return true;
}

// True when every channel is 0 or 255: 0xFF00FF is sharp, 0xFF80FF is not.
bool DisplayList::sharp(Rgb colour) {
  auto full = [](int channel) { return channel == 0 || channel == 255; };
  return full(redOf(colour)) && full(greenOf(colour)) && full(blueOf(colour));
}

// The first op's colour becomes colour_; a later op of any other colour sets mixedColours_, which
// stays set until clear.
void DisplayList::noteColour(std::uint32_t pen) {
  if (ops_.empty())
    colour_ = penColour(pen);
  else if (penColour(pen) != colour_)
    mixedColours_ = true;
}

// Rows are widened by kRowMargin and rounded outward: a figure spanning y 10.3 to 20.6 gets rows 8
// to 23.
void DisplayList::add(Kind kind, std::uint32_t pen, double top, double bottom, std::size_t first) {
  noteColour(pen);
  ops_.push_back({kind, pen, row(std::floor(top - kRowMargin)), row(std::ceil(bottom + kRowMargin)),
                  std::uint32_t(first), 1});
}

void DisplayList::addLine(Rgb colour, int style, const QLineF& line) {
  const std::uint32_t pen = packPen(colour, style);
  const double top = std::min(line.y1(), line.y2()), bottom = std::max(line.y1(), line.y2());
  lines_.push_back(line);
  if (ops_.size() > sealed_ && ops_.back().kind == Kind::Lines && ops_.back().pen == pen) {
    Op& run = ops_.back();
    ++run.count;
    run.top = std::min(run.top, row(std::floor(top - kRowMargin)));
    run.bottom = std::max(run.bottom, row(std::ceil(bottom + kRowMargin)));
    return;
  }
  add(Kind::Lines, pen, top, bottom, lines_.size() - 1);
}

void DisplayList::addPoint(Rgb colour, int style, const QPointF& at) {
  lines_.emplace_back(at, at);
  add(Kind::Point, packPen(colour, style), at.y(), at.y(), lines_.size() - 1);
}

void DisplayList::addEllipse(Rgb colour, int style, const QRectF& box) {
  boxes_.push_back(box);
  add(Kind::Ellipse, packPen(colour, style), box.top(), box.bottom(), boxes_.size() - 1);
}

void DisplayList::addArc(Rgb colour, int style, const ArcShape& arc) {
  arcs_.push_back(arc);
  add(Kind::Arc, packPen(colour, style), arc.box.top(), arc.box.bottom(), arcs_.size() - 1);
}

// A pixel's x and y ride in first and count, and its rows are y alone with no margin, because it
// is set straight into the image.
void DisplayList::addPixel(Rgb colour, int x, int y) {
  const std::uint32_t pen = packPen(colour, kSolid);
  noteColour(pen);
  ops_.push_back({Kind::Pixel, pen, y, y, std::uint32_t(x), std::uint32_t(y)});
}

void DisplayList::addText(Rgb colour, bool selects, int x, int y, int escapement,
                          std::shared_ptr<const TextLayout> layout) {
  // The index passed is texts_.size() before the push below, which is the slot the new TextItem
  // takes.
  const QRectF box = textBox(*layout, x, y, escapement);
  add(Kind::Text, packTextPen(colour, selects), box.top(), box.bottom(), texts_.size());
  // Glyphs of their own colours are not in the pen's colour.
  mixedColours_ = mixedColours_ || layout->colour;
  const Op& op = ops_.back();
  const QRect reach(QPoint(row(std::floor(box.left() - kRowMargin)), op.top),
                    QPoint(row(std::ceil(box.right() + kRowMargin)), op.bottom));
  texts_.push_back({x, y, escapement, std::move(layout), reach, steady_});
  hasSteady_ = hasSteady_ || steady_;
}

// Matches this list's steady texts, in op order, against `kept` by pen, position, escapement and
// layout pointer. If all match and the counts agree, it returns false and leaves `kept` alone;
// otherwise it refills `kept` and returns true. Two matches against three kept entries counts as a
// change.
bool DisplayList::keepSteadyTexts(std::vector<SteadyText>& kept) const {
  auto steady = [&](const Op& op) { return op.kind == Kind::Text && texts_[op.first].steady; };
  auto same = [&](const Op& op, const SteadyText& k) {
    const TextItem& t = texts_[op.first];
    return op.pen == k.pen && t.x == k.x && t.y == k.y && t.escapement == k.escapement && t.layout == k.layout;
  };
  std::size_t n = 0;
  bool unchanged = true;
  for (const Op& op : ops_) {
    if (!steady(op)) continue;
    unchanged = unchanged && n < kept.size() && same(op, kept[n]);
    ++n;
  }
  if (unchanged && n == kept.size()) return false;
  kept.clear();
  for (const Op& op : ops_)
    if (steady(op)) {
      const TextItem& t = texts_[op.first];
      kept.push_back({op.pen, t.x, t.y, t.escapement, t.layout});
    }
  return true;
}

// Unites the reach of each text outside steady runs that touches the rows from top up to bottom,
// bottom excluded; the result is an empty QRect when none does.
QRect DisplayList::changingTexts(int top, int bottom) const {
  QRect box;
  for (const TextItem& t : texts_)
    if (!t.steady && t.reach.bottom() >= top && t.reach.top() < bottom) box |= t.reach;
  return box;
}

void DisplayList::paint(QPainter& painter, QImage& image, ThreadPaintState& state, int top, int bottom, Pass pass,
                        const QRect& within) const {
  // Packed pens use bits 0 to 27 at most, so ~0u matches none of them.
  std::uint32_t painterPen = ~0u;  // no pen of the list: the first figure sets its own
  auto usePen = [&](std::uint32_t pen) {
    if (pen == painterPen) return;
    auto it = state.pens.find(pen);
    if (it == state.pens.end()) it = state.pens.emplace(pen, toQPen(penColour(pen), penStyle(pen))).first;
    painter.setPen(it->second);
    painterPen = pen;
  };
  for (const Op& op : ops_) {
    if (op.bottom < top || op.top >= bottom) continue;
    if (pass != Pass::All) {
      // The Figures pass keeps the non-text ops and every other pass keeps only texts; SteadyTexts
      // then drops texts outside steady runs, and TextsWithin drops those whose reach misses
      // `within`.
      if ((op.kind == Kind::Text) == (pass == Pass::Figures)) continue;
      if (pass == Pass::SteadyTexts && !texts_[op.first].steady) continue;
      if (pass == Pass::TextsWithin && !texts_[op.first].reach.intersects(within)) continue;
    }
    switch (op.kind) {
      case Kind::Lines:
        usePen(op.pen);
        painter.drawLines(&lines_[op.first], int(op.count));
        break;
      case Kind::Point:
        usePen(op.pen);
        painter.drawPoint(lines_[op.first].p1());
        break;
      case Kind::Ellipse:
        usePen(op.pen);
        painter.drawEllipse(boxes_[op.first]);
        break;
      case Kind::Arc:
        usePen(op.pen);
        paintArc(painter, arcs_[op.first]);
        break;
      case Kind::Pixel:
        image.setPixelColor(int(op.first), int(op.count), toQColor(penColour(op.pen)));
        break;
      case Kind::Text: {
        const TextItem& t = texts_[op.first];
        paintText(painter, state.fonts, *t.layout, t.x, t.y, t.escapement, toQColor(penColour(op.pen)),
                  penSelects(op.pen));
        break;
      }
    }
  }
}

}  // namespace tav
