#pragma once
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "qt/composition.h"
#include "qt/display_list.h"
#include "qt/text_cache.h"

namespace tav {

class BandTeam;

// The drawing surface on a QImage, with a second QImage as its backdrop. Drawing is aliased
// with a one-pixel pen, so what the core draws lands on exact pixels.
//
// A full redraw (from a clear to the next look at the pixels, which the backdrop take ending
// the redraw is) and a preview (from a restore of the backdrop to the next look at the pixels)
// are recorded into a display list and painted in horizontal bands, one thread per band, each
// walking the whole list in order. Everything else is drawn at once.
class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(int pixelWidth = 1, int pixelHeight = 1, int dpi = 96);
  ~QtCanvas() override;

  void line(float x1, float y1, float x2, float y2) override;
  void circle(float cx, float cy, float r) override;
  void arc(float cx, float cy, float r, float start, float end) override;
  void pixel(float x, float y) override;
  void clear() override;
  void textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) override;
  // The caret after a text textOut would write, and `beyond` further along its base line (in
  // pixels of its font, before its width factor): from the top to the bottom of its line, turned
  // as the text, in device pixels. At the text's corner while it is empty.
  QLineF caretAfter(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font, qreal beyond = 0);
  // The Qt font textOut writes a text of this device font in.
  QFont fontOf(const DeviceFont& font);
  // Paints what an input method is composing where it would follow that text, in its font, angle
  // and width factor, with the painter of another device: shown over the picture and never drawn
  // into it.
  void paintAfter(QPainter& painter, int deviceX, int deviceY, const std::string& utf8,
                  const Composition& composing, const DeviceFont& font, const QColor& colour);
  void takeBackdrop() override;
  void restoreBackdrop() override;
  // A preview painted in bands keeps its steady texts painted over the backdrop, in a picture
  // of their own, while they stay the same.
  void beginSteady() override;
  void endSteady() override;
  bool repeatSteady() override;

  int pixelWidth() const override { return image_.width(); }
  int pixelHeight() const override { return image_.height(); }
  int logicalDpiX() const override { return dpiX_; }
  int logicalDpiY() const override { return dpiY_; }

  // A new pixel size keeps what the surface showed in its top-left part and fills the rest
  // with the background.
  void resize(int pixelWidth, int pixelHeight) override;
  void setLogicalDpi(int dpiX, int dpiY);

  // How many bands, and threads, a full redraw is painted in: one per core, at most 8, by
  // default. 1 draws a full redraw straight onto the picture, one primitive at a time.
  void setBands(int bands);
  int bands() const { return bands_; }
  // How many bands the last recorded full redraw was painted in.
  int paintedBands() const { return paintedBands_; }

  // The picture, with every primitive drawn so far.
  const QImage& image() const {
    paintRecorded();
    endPainting();
    return image_;
  }
  const QImage& backdrop() const { return backdrop_; }
  const TextCache& textCache() const { return texts_; }

 private:
  // One painter stays open on the picture between primitives, so a redraw of many entities does
  // not pay for a painter each; it is closed before the picture is copied, read or replaced.
  QPainter& painter();
  void endPainting() const;
  // Paints what the current full redraw recorded and ends the recording.
  void paintRecorded() const;
  void dropRecorded();
  void forgetShown();
  // Paints a recording that has grown very long and records on.
  void keepRecordingBounded();
  // Copies an image into another of the same size and format without a new allocation.
  static void copyPixels(const QImage& from, QImage& to);
  // Whether two images hold their pixels in the same size, format and row length.
  static bool sameLayout(const QImage& a, const QImage& b);
  // Whether the recorded preview has steady texts; readies the picture of them for it.
  bool keepSteadyTexts() const;
  void paintOverSteadyTexts(ThreadPaintState& state, uchar* bits, const uchar* layerBits, int top, int bottom) const;

  QImage blankImage(int w, int h) const;
  std::optional<QRectF> deviceBox(float cx, float cy, float r) const;
  double xScale() const;  // device pixels per drawing unit
  double yScale() const;

  mutable std::unique_ptr<QPainter> painter_;
  Rgb painterColour_ = 0;  // the pen the open painter holds
  int painterStyle_ = 0;
  mutable QImage image_;
  QImage backdrop_;
  int dpiX_, dpiY_;

  int bands_;
  mutable bool recording_ = false;  // a full redraw is being recorded into list_
  // The picture is to show the backdrop again, under what is recorded: the bands copy it back.
  mutable bool restorePending_ = false;
  // The backdrop with the steady texts of the last preview painted over it, when valid.
  mutable QImage steadyLayer_;
  mutable std::vector<SteadyText> steadyTexts_;
  mutable bool steadyValid_ = false;
  mutable int paintedBands_ = 0;
  mutable DisplayList list_;
  // The last list painted, kept when it was a whole preview over the backdrop: the next preview
  // may repeat its steady runs instead of drawing them again.
  mutable DisplayList shown_;
  mutable bool shownKept_ = false;
  TextCache texts_;
  mutable ThreadPaintState callerState_;  // the fonts and pens of the thread using the canvas
  mutable std::unique_ptr<BandTeam> team_;
};

}  // namespace tav
