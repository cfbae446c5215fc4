#pragma once
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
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

// A painter on the rows [top, bottom) of a picture, through an image of its own on the
// picture's pixels.
struct BandPainter {
  QImage view;
  std::unique_ptr<QPainter> painter;  // ends before its image goes
  int top = 0, bottom = 0;
};

// What one thread keeps to paint display lists: its fonts, the pens it has made, and the
// painters of its band on the picture and on the picture of steady texts, kept from one paint
// to the next.
struct ThreadPaintState {
  ThreadFonts fonts;
  std::unordered_map<std::uint32_t, QPen> pens;
  BandPainter picture, steadyLayer;
};

// A text a preview draws the same every time, as painted into a picture that keeps it.
struct SteadyText {
  std::uint32_t pen;
  int x, y, escapement;
  std::shared_ptr<const TextLayout> layout;  // held, so that another layout never takes its place
};

// The primitives of a picture in device pixels, in the order they were drawn, each with the
// rows it can colour. Painting the list onto a band of rows with a painter clipped to the band
// gives that band exactly the pixels painting every primitive at once would give it: every
// primitive is painted in order, so where figures overlap the later one stays on top.
class DisplayList {
 public:
  // Which primitives a paint takes: all of them; the steady texts alone; every text that reaches
  // a rectangle; every figure but the texts.
  enum class Pass { All, SteadyTexts, TextsWithin, Figures };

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
  // A text in its pen's colour; `selects`: drawn in the selection pen.
  void addText(Rgb colour, bool selects, int x, int y, int escapement, std::shared_ptr<const TextLayout> layout);
  // What is added while this is set is one steady run: drawn the same by every preview. Its
  // texts are steady texts.
  void setSteady(bool steady);
  std::size_t steadyRuns() const { return runs_.size(); }
  // Adds a copy of the given steady run of another list as the next steady run of this one.
  // False when the other list has no such run.
  bool repeatRun(const DisplayList& from, std::size_t run);

  // Whether every primitive is drawn in one colour whose channels are each 0 or 255. The
  // figures then set their pixels to that very colour, and a text blended in that colour over
  // such a pixel leaves it as it is, so figures and texts give the same pixels in either order
  // (the texts among themselves still blend in their order).
  bool oneSharpColour() const { return !mixedColours_ && sharp(colour_); }
  // Whether there are steady texts. `kept` becomes the steady texts in their order; the answer
  // is whether it changed.
  bool hasSteadyTexts() const { return hasSteady_; }
  bool keepSteadyTexts(std::vector<SteadyText>& kept) const;
  // The box of every text that is not steady and reaches rows [top, bottom), or an empty one.
  QRect changingTexts(int top, int bottom) const;

  // Paints every primitive of the pass that can reach rows [top, bottom) (and, for the texts
  // within, the rectangle) with a painter on `image`, using the fonts and pens of the thread it
  // runs on.
  void paint(QPainter& painter, QImage& image, ThreadPaintState& state, int top, int bottom,
             Pass pass = Pass::All, const QRect& within = {}) const;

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
    QRect reach;  // the pixels it can colour
    bool steady;
  };
  void add(Kind kind, std::uint32_t pen, double top, double bottom, std::size_t first);
  void noteColour(std::uint32_t pen);
  static bool sharp(Rgb colour);

  std::vector<Op> ops_;
  std::vector<QLineF> lines_;  // the lines of the runs, and each point as a line of no length
  std::vector<QRectF> boxes_;
  std::vector<ArcShape> arcs_;
  std::vector<TextItem> texts_;
  bool steady_ = false;
  bool hasSteady_ = false;
  std::vector<std::pair<std::size_t, std::size_t>> runs_;  // the ops of each steady run
  std::size_t sealed_ = 0;  // ops before this one take no more lines: a steady run starts or ends there
  Rgb colour_ = 0;  // the colour of the first primitive
  bool mixedColours_ = false;
};

}  // namespace tav
