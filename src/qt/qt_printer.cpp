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

QPen QtPrinter::pen() const {
  return QPen(Qt::black, std::max(penWidth_, 1) * printer_->resolution() / kPenDotsPerInch);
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

std::string QtPrinter::endDocument() {
  // A page that never began (the file could not be opened) wrote nothing.
  if (!painter_.isActive() || !painter_.end() || !printsToPdf()) return {};
  return printer_->outputFileName().toStdString();
}

}  // namespace tav
