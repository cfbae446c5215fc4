#include "qt/qt_printer.h"

#include <QPageLayout>
#include <QPainterPath>
#include <QPrinterInfo>
#include <algorithm>
#include <array>
#include <cmath>

#include "qt/device_text.h"

namespace tav {

namespace {
constexpr double kTwipsPerPoint = 20.0;
constexpr double kPenDotsPerInch = 600.0;
constexpr double kTurn = 2 * M_PI;
// Each cubic of an arc spans at most an eighth of a turn: it then strays from the true curve by
// less than 5e-6 of the radius, far below what a printer shows.
constexpr double kMostPerCubic = M_PI / 4;

// The unit circle from angle t0 to t1 (radians, counter-clockwise in the mathematical sense) as
// one cubic: its four control points.
std::array<QPointF, 4> unitArcCubic(double t0, double t1) {
  const double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4);
  const QPointF a(std::cos(t0), std::sin(t0)), b(std::cos(t1), std::sin(t1));
  return {a, a + k * QPointF(-a.y(), a.x()), b - k * QPointF(-b.y(), b.x()), b};
}
}  // namespace

QtPrinter::QtPrinter(const QString& pdfFallbackFile) : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  if (QPrinterInfo::availablePrinters().isEmpty()) printToPdf(pdfFallbackFile);
}

void QtPrinter::printToPdf(const QString& file) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(file);
}

QtPrinter::~QtPrinter() {
  if (painter_.isActive()) painter_.end();
}

double QtPrinter::pageWidthTwips() const {
  return printer_->pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinter::pageHeightTwips() const {
  return printer_->pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

int QtPrinter::orientation() const {
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void QtPrinter::setOrientation(int orientation) {
  if (orientation == 1 || orientation == 2)
    printer_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinter::setScale(float left, float top, float width, float height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
}

bool QtPrinter::begin() { return painter_.isActive() || painter_.begin(printer_.get()); }

QPointF QtPrinter::toDevice(float x, float y) const {
  return {(double(x) - left_) * printer_->width() / width_, (double(y) - top_) * printer_->height() / height_};
}

QPen QtPrinter::pen(bool solid) const {
  QPen pen(Qt::black, std::max(penWidth_, 1) * printer_->resolution() / kPenDotsPerInch);
  if (solid || dashes_.empty()) return pen;
  // Qt measures a dash pattern in pen widths; ours is in page units.
  const double unit = printer_->width() / double(width_) / pen.widthF();
  QList<qreal> pattern;
  for (const float length : dashes_) pattern.append(length * unit);
  const bool usable = pattern.size() % 2 == 0 && std::all_of(pattern.begin(), pattern.end(), [](qreal v) {
                        return v > 0 && std::isfinite(v);
                      });
  if (!usable) return pen;
  pen.setDashPattern(pattern);
  const double offset = dashOffset_ * unit;
  if (std::isfinite(offset)) pen.setDashOffset(offset);
  return pen;
}

void QtPrinter::setDashes(const std::vector<float>& pattern, float offset) {
  dashes_ = pattern;
  dashOffset_ = offset;
}

void QtPrinter::line(float x1, float y1, float x2, float y2) {
  const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
  if (!std::isfinite(a.x() + a.y() + b.x() + b.y()) || !begin()) return;
  painter_.setPen(pen());
  painter_.drawLine(a, b);
}

void QtPrinter::point(float x, float y) {
  const QPointF a = toDevice(x, y);
  if (!std::isfinite(a.x() + a.y()) || !begin()) return;
  painter_.setPen(pen(true));
  painter_.drawPoint(a);
}

// The arc is made of cubics on the unit circle carried onto the ellipse by the affine map
// (u, v) -> C + u A + v B, B the second semi-axis: the image of a cubic is the cubic of the
// images, so the ellipse is as exact as the circle. The PDF keeps the cubics as curves.
void QtPrinter::ellipticArc(float cx, float cy, float ax, float ay, float ratio, double start, double sweep) {
  if (!std::isfinite(start) || !std::isfinite(sweep) || !std::isfinite(ratio)) return;
  sweep = std::clamp(sweep, -kTurn, kTurn);
  const double bx = double(ratio) * ay, by = -double(ratio) * ax;
  const auto onPage = [&](QPointF u) {
    return toDevice(float(cx + u.x() * ax + u.y() * bx), float(cy + u.x() * ay + u.y() * by));
  };
  const int cubics = std::max(1, int(std::ceil(std::fabs(sweep) / kMostPerCubic)));
  QPainterPath path(onPage({std::cos(start), std::sin(start)}));
  for (int k = 0; k < cubics; ++k) {
    const auto c = unitArcCubic(start + sweep * k / cubics, start + sweep * (k + 1) / cubics);
    path.cubicTo(onPage(c[1]), onPage(c[2]), onPage(c[3]));
  }
  const QRectF box = path.controlPointRect();
  if (!std::isfinite(box.left() + box.top() + box.width() + box.height()) || !begin()) return;
  const bool whole = std::fabs(sweep) >= kTurn - 1e-6;
  if (whole && dashes_.empty()) path.closeSubpath();
  painter_.setPen(pen());
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
}

void QtPrinter::textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) {
  if (!begin()) return;
  drawDeviceText(painter_, deviceX, deviceY, utf8, font, Qt::black);
}

PrintedPage QtPrinter::endDocument() {
  // A page that never began (the file could not be opened) wrote nothing.
  if (!painter_.isActive() || !painter_.end()) return {};
  if (!printsToPdf()) return {true, {}};
  return {true, printer_->outputFileName().toStdString()};
}

}  // namespace tav
