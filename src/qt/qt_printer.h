#pragma once
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "platform/file_system.h"
#include "platform/printer.h"
#include "qt/pdf_page.h"

namespace tav {

// The system's default printer through QPrinter, looked up as each page begins. With no printer
// installed the page goes to a PDF file instead, so printing still gives a result: a new file in
// the documents folder, under the first of tavolin-print.pdf, tavolin-print-2.pdf, -3 ... that
// no file has. A PDF page is made by PdfPage, while QPrinter still gives the page's size and
// margins. Lines and arcs wait in one path per pen until the page ends: all line work prints in
// black, where the order of strokes does not show, and one path per pen is far less for a
// printer (or a PDF file) to take than a pen and a path for each line.
class QtPrinter : public Printer {
 public:
  // PDF files are written through `files`, which also gives the documents folder.
  explicit QtPrinter(FileSystem& files);
  // Pages go to this PDF file, A4 upright unless turned, without asking the system for its
  // printers: such a printer has no QPrinter.
  struct PdfOnly {};
  QtPrinter(FileSystem& files, std::string pdfFile, PdfOnly);
  ~QtPrinter() override;

  bool available() const override { return true; }
  double pageWidthTwips() const override;
  double pageHeightTwips() const override;
  int orientation() const override;
  void setOrientation(int orientation) override;
  int logicalDpiY() const override;

  void setScale(float left, float top, float width, float height) override;
  void setPenWidth(int dots) override;
  void setDashes(const std::vector<float>& pattern, float offset) override;
  void line(float x1, float y1, float x2, float y2) override;
  void point(float x, float y) override;
  void ellipticArc(float cx, float cy, float ax, float ay, float ratio, double start, double sweep) override;
  void textOut(int deviceX, int deviceY, const std::string& utf8, const DeviceFont& font) override;
  PrintedPage endDocument() override;

  // The QPrinter behind a printer not made PdfOnly.
  QPrinter& qprinter() { return *printer_; }
  // Sends the pages to this PDF file from now on, whether or not a printer is installed. The
  // file is written as the window's saves are (a fifo written into, a folder refused...).
  void printToPdf(const QString& file);
  // How the last page went: written or sent, and the PDF file it went into.
  const PrintedPage& lastPage() const { return lastPage_; }

 private:
  // Starts the page on first use, on the printer or in a PDF file as decided then; false when the
  // printer refuses.
  bool begin();
  // Whether the page now beginning goes to the system's printer: not when the pages go to a PDF
  // file chosen for them, nor when no printer is installed.
  bool printerTakesPage();
  // The page into its PDF file: the one chosen, or a new one in the documents folder.
  PrintedPage writePdf(const std::string& bytes);
  // The page's layout and dots to the inch, from the QPrinter when there is one.
  QPageLayout layout() const;
  int resolution() const;
  QPointF toDevice(float x, float y) const;
  // A pen is its width: strokes of one width wait together, in one path while their dash
  // pattern stays the same. A line style's pattern is scaled to each line, so most patterned
  // lines begin a path; in a PDF file the pattern is set between the paths (PdfPage::setPen).
  // The printer's strokes of one pattern, for one width:
  struct DashedPath {
    DeviceDashes dashes;
    QPainterPath path;
  };
  // The pen of `dots` drawing `dashes`.
  QPen pen(int dots, const DeviceDashes& dashes) const;
  // A pen width of `dots` (1/600 inch, at least one) in device pixels.
  double penPixels(int dots) const;
  // The current dash pattern in device pixels.
  const DeviceDashes& dashesOnDevice();
  // The path that collects the strokes of the current pen for the printer.
  QPainterPath& strokes();
  // The strokes of the current pen, into the path of the printer or of the PDF page. A stroke
  // begins with a move, which takes the pen set since the last one.
  void moveTo(QPointF at);
  void lineTo(QPointF to);
  void cubicTo(QPointF control1, QPointF control2, QPointF to);
  void closeSubpath();
  // Draws the collected strokes, each path with its pen.
  void drawStrokes();

  FileSystem& files_;
  std::unique_ptr<QPrinter> printer_;  // none for a printer made PdfOnly
  QPageLayout pdfLayout_;              // the page of a printer made PdfOnly
  std::string pdfFile_;                // the PDF file chosen for the pages; empty: none chosen
  bool pageBegun_ = false;             // the page has been given its printer or its PDF file
  PrintedPage lastPage_;
  QPainter painter_;
  float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  double deviceWidth_ = 1, deviceHeight_ = 1;  // the page in device pixels, as setScale found it
  int penWidth_ = 1;  // dots of 1/600 inch
  std::vector<float> dashes_;  // page units; empty: solid
  float dashOffset_ = 0;
  DeviceDashes dashesOnDevice_;  // the current pattern in device pixels, as dashesOnDevice left it
  // The printer's strokes by pen width, the paths in the order they were begun.
  std::map<int, std::vector<DashedPath>> strokes_;
  QPainterPath* path_ = nullptr;  // the printer's path of the current pen
  std::unique_ptr<PdfPage> pdf_;  // the page being drawn into a PDF file
  bool penChanged_ = true;        // the next stroke has yet to take the current pen
};

}  // namespace tav
