#include "qt/qt_canvas.h"

#include <QPainter>
#include <QThread>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/geometry.h"
#include "qt/band_team.h"
#include "qt/qt_colour.h"
#include "render/view_clip.h"

namespace tav {

namespace {

// Clips a device-space segment to a rectangle. False when nothing is left.
bool clipDeviceSegment(double& x1, double& y1, double& x2, double& y2, const QRectF& r) {
  double t0 = 0, t1 = 1;
  if (!clipSegment(ViewRect{r.left(), r.top(), r.right(), r.bottom()}, x1, y1, x2, y2, t0, t1)) return false;
  const double ox = x1, oy = y1, dx = x2 - x1, dy = y2 - y1;
  x1 = ox + t0 * dx, y1 = oy + t0 * dy;
  x2 = ox + t1 * dx, y2 = oy + t1 * dy;
  return true;
}


// Clips a painter to rows [top, bottom) of its image. Besides keeping a band to its rows, a
// clip makes Qt's rasteriser draw one-pixel lines and circles about twice as fast as on an
// unclipped painter, with the same pixels, so every painter of the picture gets one.
void clipToRows(QPainter& painter, int top, int bottom) {
  painter.setClipRect(QRect(0, top, painter.device()->width(), bottom - top));
}

// The painter of a band of rows [top, bottom) on the picture's pixels, made on the thread that
// paints the band and kept there while the picture keeps its pixels in the same place: making a
// painter sets up Qt's whole raster engine, which a rubber band would pay on every move.
QPainter& bandPainter(BandPainter& band, uchar* bits, const QImage& picture, int top, int bottom) {
  QImage& view = band.view;
  if (!band.painter || view.bits() != bits || view.size() != picture.size() ||
      view.bytesPerLine() != picture.bytesPerLine() || view.format() != picture.format() || band.top != top ||
      band.bottom != bottom) {
    band.painter.reset();
    view = QImage(bits, picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
    band.painter = std::make_unique<QPainter>(&view);
    clipToRows(*band.painter, top, bottom);
    band.top = top, band.bottom = bottom;
  }
  return *band.painter;
}

constexpr int kMostBands = 8;
// A recording that grows this long without a look at the pixels is painted and started afresh,
// so the list cannot grow without limit.
constexpr std::size_t kMostRecorded = std::size_t(1) << 22;

}  // namespace

QtCanvas::QtCanvas(int pixelWidth, int pixelHeight, int dpi)
    : image_(blankImage(pixelWidth, pixelHeight)),
      backdrop_(image_),
      dpiX_(dpi),
      dpiY_(dpi),
      bands_(std::clamp(QThread::idealThreadCount(), 1, kMostBands)) {}

QtCanvas::~QtCanvas() {
  endPainting();
  team_.reset();  // the threads end before the list they might be painting
}

void QtCanvas::setBands(int bands) {
  paintRecorded();
  bands_ = std::clamp(bands, 1, kMostBands);
  if (bands_ == 1) team_.reset();  // one pass needs no threads
}

void QtCanvas::paintRecorded() const {
  if (!recording_) return;
  recording_ = false;
  if (list_.empty() && !restorePending_) return;
  endPainting();
  const int rows = image_.height();
  const int bands = std::min(bands_, rows);
  paintedBands_ = bands;
  if (bands <= 1) {
    if (restorePending_) copyPixels(backdrop_, image_);
    QPainter painter(&image_);
    clipToRows(painter, 0, rows);
    list_.paint(painter, image_, callerState_, 0, rows);
  } else {
    if (!team_ || team_->bands() != bands) team_ = std::make_unique<BandTeam>(bands);
    // Every band paints through its own image on the same pixels: a painter needs an image of
    // its own, and each is clipped to its rows, so no two threads write the same pixel. A band
    // puts back its own rows of the backdrop first, while they are warm in its core's cache.
    uchar* const bits = image_.bits();  // a shared picture is copied here, before the bands start
    const uchar* const backdrop = restorePending_ ? backdrop_.constBits() : nullptr;
    const qsizetype stride = image_.bytesPerLine();
    const bool layered = restorePending_ && list_.oneSharpColour() && keepSteadyTexts();
    const bool paintLayer = layered && !steadyValid_;
    uchar* const layerBits = layered ? steadyLayer_.bits() : nullptr;
    team_->run(
        [&](int band, ThreadPaintState& state) {
          const int top = rows * band / bands, bottom = rows * (band + 1) / bands;
          if (!layered) {
            if (backdrop) std::memcpy(bits + top * stride, backdrop + top * stride, size_t((bottom - top) * stride));
            list_.paint(bandPainter(state.picture, bits, image_, top, bottom), state.picture.view, state, top, bottom);
            return;
          }
          if (paintLayer) {
            std::memcpy(layerBits + top * stride, backdrop + top * stride, size_t((bottom - top) * stride));
            list_.paint(bandPainter(state.steadyLayer, layerBits, steadyLayer_, top, bottom), state.steadyLayer.view,
                        state, top, bottom, DisplayList::Pass::SteadyTexts);
          }
          paintOverSteadyTexts(state, bits, layerBits, top, bottom);
        },
        callerState_);
    if (paintLayer) steadyValid_ = true;
  }
  // A whole preview is kept for the next one to repeat its steady runs from.
  shownKept_ = restorePending_;
  restorePending_ = false;
  std::swap(list_, shown_);
  list_.clear();
}

bool QtCanvas::keepSteadyTexts() const {
  if (!list_.hasSteadyTexts()) return false;
  if (!sameLayout(steadyLayer_, image_)) {
    steadyLayer_ = QImage(image_.size(), image_.format());
    steadyValid_ = false;
  }
  if (list_.keepSteadyTexts(steadyTexts_)) steadyValid_ = false;
  return true;
}

// The picture of the steady texts everywhere, except around the texts that change: there the
// backdrop is put back and every text that reaches it is painted again in its order, so that
// texts crossing each other blend as they were drawn. The figures come last: with one sharp
// colour they give the same pixels before or after the texts.
void QtCanvas::paintOverSteadyTexts(ThreadPaintState& state, uchar* bits, const uchar* layerBits, int top,
                                    int bottom) const {
  const qsizetype stride = image_.bytesPerLine();
  const int pixelBytes = image_.depth() / 8;
  const QRect changing = list_.changingTexts(top, bottom) & QRect(0, top, image_.width(), bottom - top);
  const uchar* const backdrop = backdrop_.constBits();
  for (int y = top; y < bottom; ++y) {
    const qsizetype rowStart = y * stride;
    if (y < changing.top() || y > changing.bottom()) {
      std::memcpy(bits + rowStart, layerBits + rowStart, size_t(stride));
      continue;
    }
    const qsizetype from = rowStart + changing.left() * pixelBytes, to = from + changing.width() * pixelBytes;
    std::memcpy(bits + rowStart, layerBits + rowStart, size_t(from - rowStart));
    std::memcpy(bits + from, backdrop + from, size_t(to - from));
    std::memcpy(bits + to, layerBits + to, size_t(rowStart + stride - to));
  }
  QPainter& painter = bandPainter(state.picture, bits, image_, top, bottom);
  if (!changing.isEmpty()) {
    painter.setClipRect(changing);
    list_.paint(painter, state.picture.view, state, top, bottom, DisplayList::Pass::TextsWithin, changing);
    clipToRows(painter, top, bottom);
  }
  list_.paint(painter, state.picture.view, state, top, bottom, DisplayList::Pass::Figures);
}

void QtCanvas::keepRecordingBounded() {
  if (list_.size() < kMostRecorded) return;
  paintRecorded();
  recording_ = bands_ > 1;
}

void QtCanvas::dropRecorded() {
  recording_ = false;
  restorePending_ = false;
  list_.clear();
}

void QtCanvas::forgetShown() {
  shownKept_ = false;
  shown_.clear();
}

QPainter& QtCanvas::painter() {
  const bool fresh = !painter_;
  if (fresh) {
    painter_ = std::make_unique<QPainter>(&image_);
    clipToRows(*painter_, 0, image_.height());
  }
  if (fresh || penColour() != painterColour_ || penStyle() != painterStyle_) {
    painter_->setPen(toQPen(penColour(), penStyle()));
    painterColour_ = penColour();
    painterStyle_ = penStyle();
  }
  return *painter_;
}

void QtCanvas::endPainting() const { painter_.reset(); }

bool QtCanvas::sameLayout(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine();
}

void QtCanvas::copyPixels(const QImage& from, QImage& to) {
  if (sameLayout(from, to)) {
    std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
    return;
  }
  to = from.copy();
}

QImage QtCanvas::blankImage(int w, int h) const {
  QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
  img.fill(toQColor(backColour()));
  return img;
}

double QtCanvas::xScale() const { return pixelWidth() / double(scaleWidth()); }
double QtCanvas::yScale() const { return pixelHeight() / double(scaleHeight()); }

void QtCanvas::setLogicalDpi(int dpiX, int dpiY) {
  dpiX_ = dpiX > 0 ? dpiX : 96;
  dpiY_ = dpiY > 0 ? dpiY : 96;
}

void QtCanvas::resize(int w, int h) {
  if (w == image_.width() && h == image_.height()) return;
  paintRecorded();
  endPainting();
  // The band painters end while the pixels they were made on still exist.
  if (team_)
    team_->run(
        [](int, ThreadPaintState& state) {
          state.picture.painter.reset();
          state.steadyLayer.painter.reset();
        },
        callerState_);
  steadyValid_ = false;
  forgetShown();
  auto grow = [&](const QImage& old) {
    QImage img = blankImage(w, h);
    QPainter(&img).drawImage(0, 0, old);
    return img;
  };
  image_ = grow(image_);
  backdrop_ = grow(backdrop_);
}

void QtCanvas::line(float x1, float y1, float x2, float y2) {
  double dx1 = toDeviceX(x1), dy1 = toDeviceY(y1), dx2 = toDeviceX(x2), dy2 = toDeviceY(y2);
  if (!AllFinite({dx1, dy1, dx2, dy2})) return;
  // Clip to a margin around the image so a far-away end point never reaches the rasteriser
  // and the dashes only run over what can be seen.
  const QRectF area = QRectF(image_.rect()).adjusted(-4, -4, 4, 4);
  if (!clipDeviceSegment(dx1, dy1, dx2, dy2, area)) return;
  const bool dot = dx1 == dx2 && dy1 == dy2;
  if (recording_) {
    if (dot)
      list_.addPoint(penColour(), penStyle(), QPointF(dx1, dy1));
    else
      list_.addLine(penColour(), penStyle(), QLineF(dx1, dy1, dx2, dy2));
    keepRecordingBounded();
    return;
  }
  if (dot)
    painter().drawPoint(QPointF(dx1, dy1));
  else
    painter().drawLine(QLineF(dx1, dy1, dx2, dy2));
}

// The device box of a circle, or nothing when the circle misses the image entirely (outside
// it, or all around it), so a huge circle never reaches the rasteriser.
std::optional<QRectF> QtCanvas::deviceBox(float cx, float cy, float r) const {
  const double x = toDeviceX(cx), y = toDeviceY(cy);
  const double rx = std::abs(r * xScale()), ry = std::abs(r * yScale());
  if (!AllFinite({x, y, rx, ry})) return std::nullopt;
  const QRectF area = QRectF(image_.rect()).adjusted(-2, -2, 2, 2);
  auto inside = [&](double px, double py) {
    return std::hypot((px - x) / std::max(rx, 1e-9), (py - y) / std::max(ry, 1e-9)) < 1;
  };
  const double nearX = std::clamp(x, area.left(), area.right()), nearY = std::clamp(y, area.top(), area.bottom());
  if (!inside(nearX, nearY) && std::hypot(nearX - x, nearY - y) > std::max(rx, ry) + 2) return std::nullopt;
  if (inside(area.left(), area.top()) && inside(area.right(), area.top()) && inside(area.left(), area.bottom()) &&
      inside(area.right(), area.bottom()))
    return std::nullopt;
  return QRectF(x - rx, y - ry, 2 * rx, 2 * ry);
}

void QtCanvas::circle(float cx, float cy, float r) {
  const auto box = deviceBox(cx, cy, r);
  if (!box) return;
  if (recording_) {
    list_.addEllipse(penColour(), penStyle(), *box);
    keepRecordingBounded();
  } else {
    painter().drawEllipse(*box);
  }
}

void QtCanvas::arc(float cx, float cy, float r, float start, float end) {
  const auto box = deviceBox(cx, cy, r);
  if (!box || !AllFinite({double(start), double(end)})) return;
  // Counter-clockwise on the screen from start to end, passing through 0 when end < start.
  constexpr double kPi = 3.14159265358979323846;
  constexpr double kDegreesPerRadian = 180.0 / kPi;
  double sweep = double(end) - double(start);
  if (sweep < 0) sweep += 2 * kPi;
  const ArcShape shape{*box, start * kDegreesPerRadian, sweep * kDegreesPerRadian};
  if (recording_) {
    list_.addArc(penColour(), penStyle(), shape);
    keepRecordingBounded();
  } else {
    paintArc(painter(), shape);
  }
}

void QtCanvas::pixel(float x, float y) {
  const double dx = std::floor(toDeviceX(x)), dy = std::floor(toDeviceY(y));
  if (!AllFinite({dx, dy}) || dx < 0 || dy < 0 || dx >= pixelWidth() || dy >= pixelHeight()) return;
  if (recording_) {
    list_.addPixel(penColour(), int(dx), int(dy));
    keepRecordingBounded();
    return;
  }
  endPainting();
  image_.setPixelColor(int(dx), int(dy), toQColor(penColour()));
}

// A clear starts a full redraw: what follows is recorded until the pixels are looked at.
void QtCanvas::clear() {
  dropRecorded();
  endPainting();
  image_.fill(toQColor(backColour()));
  recording_ = bands_ > 1;
}

void QtCanvas::textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) {
  if (utf8.empty()) return;
  std::shared_ptr<const TextLayout> layout = texts_.layout(utf8, font, &image_);
  if (recording_) {
    list_.addText(penColour(), penSelects(), deviceX, deviceY, font.escapement, std::move(layout));
    keepRecordingBounded();
    return;
  }
  paintText(painter(), callerState_.fonts, *layout, deviceX, deviceY, font.escapement, toQColor(penColour()),
            penSelects());
}

QLineF QtCanvas::caretAfter(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font, qreal beyond) {
  const std::shared_ptr<const TextLayout> layout = texts_.layout(utf8, font, &image_);
  const qreal along = (layout->advance + beyond) * layout->face->widthFactor;
  QTransform at;
  at.translate(deviceX, deviceY);
  at.rotate(-font.escapement / 10.0);
  return at.map(QLineF(along, 0, along, layout->lineHeight));
}

QFont QtCanvas::fontOf(const DeviceFont& font) {
  return callerState_.fonts.font(*texts_.layout({}, font, &image_)->face);
}

void QtCanvas::paintAfter(QPainter& painter, int deviceX, int deviceY, const std::string& utf8,
                          const Composition& composing, const DeviceFont& font, const QColor& colour) {
  const std::shared_ptr<const TextLayout> layout = texts_.layout(utf8, font, &image_);
  const QPointF start = caretAfter(deviceX, deviceY, utf8, font).p1();
  const QTransform base = painter.transform();
  painter.translate(start);
  painter.rotate(-font.escapement / 10.0);
  if (layout->face->widthFactor != 1) painter.scale(layout->face->widthFactor, 1);
  composing.paint(painter, callerState_.fonts.font(*layout->face), layout->ascent, colour);
  painter.setTransform(base);
}

void QtCanvas::takeBackdrop() {
  paintRecorded();
  endPainting();
  copyPixels(image_, backdrop_);
  steadyValid_ = false;
  forgetShown();
}

void QtCanvas::beginSteady() {
  if (recording_) list_.setSteady(true);
}

void QtCanvas::endSteady() { list_.setSteady(false); }

bool QtCanvas::repeatSteady() {
  return recording_ && restorePending_ && shownKept_ && list_.repeatRun(shown_, list_.steadyRuns());
}

// The backdrop covers the whole picture, so whatever was recorded before it is dropped. What a
// preview draws over it is recorded and painted in bands like a full redraw: a rubber band may
// draw thousands of entities on every mouse move.
void QtCanvas::restoreBackdrop() {
  dropRecorded();
  endPainting();
  recording_ = bands_ > 1;
  // Painted in bands, each band puts back its own rows of the backdrop before it paints.
  if (recording_ && sameLayout(backdrop_, image_)) {
    restorePending_ = true;
    return;
  }
  if (backdrop_.size() == image_.size()) {
    copyPixels(backdrop_, image_);
  } else {
    image_.fill(toQColor(backColour()));
    QPainter(&image_).drawImage(0, 0, backdrop_);
  }
}

}  // namespace tav
