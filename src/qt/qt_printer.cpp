#include "qt/qt_printer.h"

#include <QPageLayout>
#include <QPrinterInfo>
#include <cmath>

#include "qt/device_text.h"

namespace tav {

namespace {
constexpr double kTwipsPerPoint = 20.0;
constexpr double kPenDotsPerInch = 600.0;
}

namespace {
void sendToPdf(QPrinter& printer, const QString& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
}
}  // namespace

QtPrinter::QtPrinter(const QString& pdfFallbackFile)
    : building_(std::async(std::launch::async, [pdfFallbackFile] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinters().isEmpty()) sendToPdf(*printer, pdfFallbackFile);
        return printer;
      })) {}

QPrinter& QtPrinter::device() const {
  if (!printer_) printer_ = building_.get();
  return *printer_;
}

void QtPrinter::printToPdf(const QString& file) { sendToPdf(device(), file); }

QtPrinter::~QtPrinter() {
  if (painter_.isActive()) painter_.end();
}

double QtPrinter::pageWidthTwips() const {
  return device().pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinter::pageHeightTwips() const {
  return device().pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

int QtPrinter::orientation() const {
  return device().pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void QtPrinter::setOrientation(int orientation) {
  if (orientation == 1 || orientation == 2)
    device().setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinter::setScale(float left, float top, float width, float height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
}

bool QtPrinter::begin() { return painter_.isActive() || painter_.begin(&device()); }

QPointF QtPrinter::toDevice(float x, float y) const {
  return {(double(x) - left_) * device().width() / width_, (double(y) - top_) * device().height() / height_};
}

QPen QtPrinter::pen() const {
  return QPen(Qt::black, std::max(penWidth_, 1) * device().resolution() / kPenDotsPerInch);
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
  painter_.setPen(pen());
  painter_.drawPoint(a);
}

void QtPrinter::textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) {
  if (!begin()) return;
  drawDeviceText(painter_, deviceX, deviceY, utf8, font, Qt::black);
}

void QtPrinter::endDocument() {
  if (painter_.isActive()) painter_.end();
}

}  // namespace tav
