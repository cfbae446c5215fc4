#pragma once
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

#include "platform/printer.h"

namespace tav {

// The system's default printer through QPrinter. With no printer installed the pages go to a
// PDF file instead, so printing still gives a result.
class QtPrinter : public Printer {
 public:
  explicit QtPrinter(const QString& pdfFallbackFile);
  ~QtPrinter() override;

  bool available() const override { return true; }
  double pageWidthTwips() const override;
  double pageHeightTwips() const override;
  int orientation() const override;
  void setOrientation(int orientation) override;
  int logicalDpiY() const override { return printer_->logicalDpiY(); }

  void setScale(float left, float top, float width, float height) override;
  void setPenWidth(int dots) override { penWidth_ = dots; }
  void setDashes(const std::vector<float>& pattern, float offset) override;
  void line(float x1, float y1, float x2, float y2) override;
  void point(float x, float y) override;
  void ellipticArc(float cx, float cy, float ax, float ay, float ratio, double start, double sweep) override;
  void textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) override;
  PrintedPage endDocument() override;

  QPrinter& qprinter() { return *printer_; }
  // Sends the pages to a PDF file from now on, whether or not a printer is installed.
  void printToPdf(const QString& file);
  bool printsToPdf() const { return printer_->outputFormat() == QPrinter::PdfFormat; }

 private:
  // Starts the page on first use; false when the printer refuses.
  bool begin();
  QPointF toDevice(float x, float y) const;
  // The pen of lines and arcs: the width, and the dash pattern unless `solid`.
  QPen pen(bool solid = false) const;

  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  int penWidth_ = 1;  // dots of 1/600 inch
  std::vector<float> dashes_;  // page units; empty: solid
  float dashOffset_ = 0;
};

}  // namespace tav
