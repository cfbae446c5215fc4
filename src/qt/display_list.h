#pragma once
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/colour.h"
#include "qt/text_cache.h"

namespace tav {

// A one-pixel pen in a colour and dash style. The dashes are the classic screen patterns in
// pixels: dash 18 on 6 off, dot 3 on 3 off, dash-dot 9-6-3-6, dash-dot-dot 9-3-3-3-3-3.
QPen toQPen(Rgb colour, int style);

// An arc in device pixels: its circle's box, where it starts and how far it turns, in degrees
// counter-clockwise on the screen.
struct ArcShape {
  QRectF box;
  double startDegrees;
  double sweepDegrees;
};
void paintArc(QPainter& painter, const ArcShape& arc);

// What one thread keeps to paint display lists: its fonts, the pens it has made, and the
// painter of its band with the image it paints through, kept from one paint to the next.
struct ThreadPaintState {
  ThreadFonts fonts;
  std::unordered_map<std::uint32_t, QPen> pens;
  QImage bandView;
  std::unique_ptr<QPainter> bandPainter;
  int bandTop = 0, bandBottom = 0;
};

// The primitives of a picture in device pixels, in the order they were drawn, each with the
// rows it can colour. Painting the list onto a band of rows with a painter clipped to the band
// gives that band exactly the pixels painting every primitive at once would give it: every
// primitive is painted in order, so where figures overlap the later one stays on top.
class DisplayList {
 public:
  void clear();
  bool empty() const { return ops_.empty(); }
  // How much the list holds: its figures, counting every line of a run.
  std::size_t size() const { return ops_.size() + lines_.size(); }

  // A line joins the run of lines before it when the pen is the same, so a run is painted
  // with one call.
  void addLine(Rgb colour, int style, const QLineF& line);
  void addPoint(Rgb colour, int style, const QPointF& at);
  void addEllipse(Rgb colour, int style, const QRectF& box);
  void addArc(Rgb colour, int style, const ArcShape& arc);
  void addPixel(Rgb colour, int x, int y);
  void addText(Rgb colour, int x, int y, int escapement, std::shared_ptr<const TextLayout> layout);

  // Paints every primitive that can reach rows [top, bottom) with a painter on `image`, using
  // the fonts and pens of the thread it runs on.
  void paint(QPainter& painter, QImage& image, ThreadPaintState& state, int top, int bottom) const;

 private:
  enum class Kind : std::uint8_t { Lines, Point, Ellipse, Arc, Pixel, Text };
  struct Op {
    Kind kind;
    std::uint32_t pen;  // colour in the low three bytes, dash style in the high byte
    int top, bottom;    // the rows it can colour, both included
    std::uint32_t first, count;  // a pixel keeps its x and y here
  };
  struct TextItem {
    int x, y, escapement;
    std::shared_ptr<const TextLayout> layout;
  };
  void add(Kind kind, std::uint32_t pen, double top, double bottom, std::size_t first);

  std::vector<Op> ops_;
  std::vector<QLineF> lines_;  // the lines of the runs, and each point as a line of no length
  std::vector<QRectF> boxes_;
  std::vector<ArcShape> arcs_;
  std::vector<TextItem> texts_;
};

}  // namespace tav
