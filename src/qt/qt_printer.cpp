#include "qt/qt_printer.h"

#include <QFile>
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
constexpr double kPointsPerInch = 72.0;
// A page that goes only to a PDF file: A4 upright, 10 points clear on every side, 1200 dots to
// the inch, as Qt's own PDF printer lays one out.
constexpr int kPdfDotsPerInch = 1200;
QPageLayout pdfPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// The angle one cubic of an arc of `radius` points may span: a quarter turn, or less on a large
// arc, so that it strays from the true curve by at most a hundredth of a point. A cubic of
// angle a strays by at most 4/27 sin^6(a/4) / cos^2(a/4) of the radius.
double cubicSpan(double radius) {
  constexpr double kMostAstray = 0.01;
  double span = M_PI / 2;
  const auto astray = [](double a) { return 4.0 / 27 * std::pow(std::sin(a / 4), 6) / std::pow(std::cos(a / 4), 2); };
  while (span > M_PI / 64 && radius * astray(span) > kMostAstray) span /= 2;
  return span;
}

// The unit circle from angle t0 to t1 (radians, counter-clockwise in the mathematical sense) as
// one cubic: its four control points.
std::array<QPointF, 4> unitArcCubic(double t0, double t1) {
  const double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4);
  const QPointF a(std::cos(t0), std::sin(t0)), b(std::cos(t1), std::sin(t1));
  return {a, a + k * QPointF(-a.y(), a.x()), b - k * QPointF(-b.y(), b.x()), b};
}
// Strokes go to the nearest of the printer's dots, which is as fine as it prints: 1/1200 inch
// into a PDF file, where whole numbers also take half the room of fractions.
QPointF onDots(QPointF device) { return {std::round(device.x()), std::round(device.y())}; }
}  // namespace

// With no printer installed, Qt's QPrinter prints to PDF on its own default page: that page is
// the one measured until a printer takes a page.
QtPrinter::QtPrinter(FileSystem& files)
    : files_(files), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrinter::QtPrinter(FileSystem& files, std::string pdfFile, PdfOnly)
    : files_(files), pdfLayout_(pdfPageLayout()), pdfFile_(std::move(pdfFile)) {}

void QtPrinter::printToPdf(const QString& file) {
  pdf_.reset();
  pageBegun_ = false;
  pdfFile_ = QFile::encodeName(file).toStdString();
  if (!printer_) return;
  printer_->setOutputFormat(QPrinter::PdfFormat);
}

QPageLayout QtPrinter::layout() const { return printer_ ? printer_->pageLayout() : pdfLayout_; }

int QtPrinter::resolution() const { return printer_ ? printer_->resolution() : kPdfDotsPerInch; }

bool QtPrinter::printerTakesPage() {
  if (!printer_ || !pdfFile_.empty() || QPrinterInfo::availablePrinters().isEmpty()) return false;
  // A printer installed since the program started (the QPrinter prints to PDF then), or the one
  // printed to before gone: the default printer takes the page.
  if (printer_->outputFormat() != QPrinter::NativeFormat ||
      QPrinterInfo::printerInfo(printer_->printerName()).isNull()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFormat(QPrinter::NativeFormat);
  }
  return printer_->outputFormat() == QPrinter::NativeFormat;
}

PrintedPage QtPrinter::writePdf(const std::string& bytes) {
  if (!pdfFile_.empty()) return {files_.writeFileAtomic(pdfFile_, bytes), pdfFile_};
  // No printer: a file of the user's is never replaced, a print never taken for another. A page
  // not written names the file it was to go to.
  const std::string folder = files_.documentsFolder();
  std::string tried;
  const auto nameOf = [&](int n) {
    return tried = joinPath(folder, n == 1 ? "tavolin-print.pdf" : "tavolin-print-" + std::to_string(n) + ".pdf");
  };
  FileIdentity written;
  const std::string file = WriteUnderFirstFreeName(files_, nameOf, bytes, written);
  return file.empty() ? PrintedPage{false, tried} : PrintedPage{true, file};
}

QtPrinter::~QtPrinter() {
  if (painter_.isActive()) painter_.end();
}

double QtPrinter::pageWidthTwips() const { return layout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint; }

double QtPrinter::pageHeightTwips() const { return layout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint; }

int QtPrinter::orientation() const { return layout().orientation() == QPageLayout::Landscape ? 2 : 1; }

void QtPrinter::setOrientation(int orientation) {
  if (orientation != 1 && orientation != 2) return;
  const auto turned = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (printer_) printer_->setPageOrientation(turned);
  else pdfLayout_.setOrientation(turned);
}

int QtPrinter::logicalDpiY() const { return printer_ ? printer_->logicalDpiY() : kPdfDotsPerInch; }

void QtPrinter::setScale(float left, float top, float width, float height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  // The page's size in device pixels, asked once for the job rather than for every point.
  const QRect area = layout().paintRectPixels(resolution());
  deviceWidth_ = printer_ ? printer_->width() : area.width();
  deviceHeight_ = printer_ ? printer_->height() : area.height();
}

bool QtPrinter::begin() {
  if (!pageBegun_) {
    pageBegun_ = true;
    if (printerTakesPage()) return painter_.begin(printer_.get());
    const QPageLayout page = layout();
    pdf_ = std::make_unique<PdfPage>(page.fullRect(QPageLayout::Point).size(), page.paintRect(QPageLayout::Point).topLeft(),
                                     resolution());
    penChanged_ = true;
  }
  return pdf_ || painter_.isActive();
}

QPointF QtPrinter::toDevice(float x, float y) const {
  return {(double(x) - left_) * deviceWidth_ / width_, (double(y) - top_) * deviceHeight_ / height_};
}

double QtPrinter::penPixels(int dots) const { return std::max(dots, 1) * resolution() / kPenDotsPerInch; }

const DeviceDashes& QtPrinter::dashesOnDevice() {
  const double unit = deviceWidth_ / double(width_);
  DeviceDashes& onDevice = dashesOnDevice_;
  onDevice.lengths.clear();
  onDevice.phase = 0;
  for (const float length : dashes_) onDevice.lengths.push_back(length * unit);
  const bool usable = onDevice.lengths.size() % 2 == 0 &&
                      std::all_of(onDevice.lengths.begin(), onDevice.lengths.end(),
                                  [](double v) { return v > 0 && std::isfinite(v); });
  if (!usable) onDevice.lengths.clear();
  else if (std::isfinite(dashOffset_ * unit)) onDevice.phase = dashOffset_ * unit;
  return onDevice;
}

QPen QtPrinter::pen(int dots, const DeviceDashes& dashes) const {
  QPen pen(Qt::black, penPixels(dots));
  if (dashes.lengths.empty()) return pen;
  // Qt measures a dash pattern in pen widths.
  QList<qreal> inWidths;
  for (const double length : dashes.lengths) inWidths.append(length / pen.widthF());
  pen.setDashPattern(inWidths);
  pen.setDashOffset(dashes.phase / pen.widthF());
  return pen;
}

QPainterPath& QtPrinter::strokes() {
  std::vector<DashedPath>& paths = strokes_[penWidth_];
  const DeviceDashes& dashes = dashesOnDevice();
  if (paths.empty() || !(paths.back().dashes == dashes)) paths.push_back({dashes, {}});
  return paths.back().path;
}

void QtPrinter::moveTo(QPointF at) {
  if (pdf_) {
    if (penChanged_) {
      const DeviceDashes& dashes = dashesOnDevice();
      pdf_->setPen(penPixels(penWidth_), dashes.lengths, dashes.phase);
      penChanged_ = false;
    }
    return pdf_->moveTo(at);
  }
  // A page on the printer takes the pen afresh, whatever a page before it in a PDF file took.
  if (penChanged_ || !path_) {
    path_ = &strokes();
    penChanged_ = false;
  }
  path_->moveTo(at);
}

void QtPrinter::lineTo(QPointF to) {
  if (pdf_) return pdf_->lineTo(to);
  path_->lineTo(to);
}

void QtPrinter::cubicTo(QPointF control1, QPointF control2, QPointF to) {
  if (pdf_) return pdf_->cubicTo(control1, control2, to);
  path_->cubicTo(control1, control2, to);
}

void QtPrinter::closeSubpath() {
  if (pdf_) return pdf_->closeSubpath();
  path_->closeSubpath();
}

void QtPrinter::drawStrokes() {
  painter_.setBrush(Qt::NoBrush);
  for (const auto& [dots, paths] : strokes_) {
    for (const DashedPath& dashed : paths) {
      painter_.setPen(pen(dots, dashed.dashes));
      painter_.drawPath(dashed.path);
    }
  }
  strokes_.clear();
  path_ = nullptr;
  penChanged_ = true;
}

void QtPrinter::setPenWidth(int dots) {
  if (dots == penWidth_) return;
  penWidth_ = dots;
  penChanged_ = true;
}

void QtPrinter::setDashes(const std::vector<float>& pattern, float offset) {
  if (pattern == dashes_ && offset == dashOffset_) return;
  dashes_ = pattern;
  dashOffset_ = offset;
  penChanged_ = true;
}

void QtPrinter::line(float x1, float y1, float x2, float y2) {
  const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
  if (!std::isfinite(a.x() + a.y() + b.x() + b.y()) || !begin()) return;
  moveTo(onDots(a));
  lineTo(onDots(b));
}

void QtPrinter::point(float x, float y) {
  const QPointF a = toDevice(x, y);
  if (!std::isfinite(a.x() + a.y()) || !begin()) return;
  if (pdf_) return pdf_->square(a, penPixels(penWidth_));
  painter_.setPen(pen(penWidth_, {}));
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
  const QPointF centre = onPage({0, 0}), a = onPage({1, 0}) - centre, b = onPage({0, 1}) - centre;
  const double radius = std::max(std::hypot(a.x(), a.y()), std::hypot(b.x(), b.y()));
  if (!std::isfinite(radius) || !begin()) return;
  const int cubics = std::max(1, int(std::ceil(std::fabs(sweep) / cubicSpan(radius * kPointsPerInch /
                                                                              resolution()))));
  moveTo(onDots(onPage({std::cos(start), std::sin(start)})));
  for (int k = 0; k < cubics; ++k) {
    const auto c = unitArcCubic(start + sweep * k / cubics, start + sweep * (k + 1) / cubics);
    cubicTo(onDots(onPage(c[1])), onDots(onPage(c[2])), onDots(onPage(c[3])));
  }
  if (std::fabs(sweep) >= kTurn - 1e-6 && dashes_.empty()) closeSubpath();
}

void QtPrinter::textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) {
  if (!begin()) return;
  if (pdf_) return pdf_->text(deviceX, deviceY, QString::fromUtf8(utf8), font);
  drawDeviceText(painter_, deviceX, deviceY, utf8, font, Qt::black);
}

PrintedPage QtPrinter::endDocument() {
  // Nothing drawn is no page, and a page that never began (the printer could not be opened)
  // wrote nothing; a file that cannot be written takes none either.
  lastPage_ = {};
  if (pdf_) {
    const std::unique_ptr<PdfPage> page = std::move(pdf_);
    lastPage_ = writePdf(page->document());
  } else if (painter_.isActive()) {
    drawStrokes();
    lastPage_.written = painter_.end();
  }
  pageBegun_ = false;
  return lastPage_;
}

}  // namespace tav
