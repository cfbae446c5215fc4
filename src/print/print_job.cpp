#include "print/print_job.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/selection.h"
#include "platform/printer.h"
#include "print/line_work.h"
#include "print/page_mapping.h"
#include "print/selection_extents.h"
#include "program/program.h"
#include "render/text_kit.h"

namespace tav {

namespace {

constexpr float kMarginTwips = 720;     // half an inch left clear across and down the page
constexpr float kTwipsPerUnit = 120;    // one drawing unit, 1/12 inch, at full size
constexpr const char* kBanner = "Tavolin 4.00";
constexpr const char* kBannerFont = "Garamond";
constexpr float kBannerPoints = 8;

// How many twips of the page one drawing unit takes on the governing axis.
double fittedTwipsPerUnit(double width, double height, double pageWidth, double pageHeight) {
  if (width == 0 && height == 0) return kTwipsPerUnit;
  const double inf = std::numeric_limits<double>::infinity();
  const double across = width > 0 ? (pageWidth - kMarginTwips) / width : inf;
  const double down = height > 0 ? (pageHeight - kMarginTwips) / height : inf;
  return std::min(across, down);
}

void printBanner(Program& p) {
  Printer& printer = p.platform.printer;
  const int height = -int(std::lround(kBannerPoints * printer.logicalDpiY() / 72.0));
  printer.textOut(0, 0, kBanner, DeviceFont{kBannerFont, height, 0, false});
}

// Every text of the selection, dimension texts included, at its own angle and its printed
// size, through the printer's text kit.
void printTexts(Program& p) {
  Printer& printer = p.platform.printer;
  TextKit& kit = p.kits.printer;
  kit.SetupDeviceTransform(printer, 0, 0, p.prnPageWidth, p.prnPageHeight);
  const double pixelsPerTwip = printer.logicalDpiY() / 1440.0;
  for (int i = 1, end = p.liveEnd(); i < end; ++i) {
    if (p.entStatus[i] != Status::Sel) continue;
    const EntityType type = p.entType[i];
    if (!CarriesText(type)) continue;
    const bool text = type == EntityType::Text;
    const DrawPt at = text ? PagePoint(p, p.entX1[i], p.entY1[i]) : PagePoint(p, p.entX5[i], p.entY5[i]);
    const float size = text ? p.entX2[i] : p.entArrowSize[i];
    const double angle = type == EntityType::AngularDimension ? p.entAngle3[i] : p.entAngle1[i];
    // The printed text height in printer pixels.
    const float points = float(pixelsPerTwip * size * p.prnScale);
    if (!(points > 0) || !std::isfinite(points)) continue;
    kit.setFont(p.entFont[i], points);
    kit.SetTextEscapement(TextAngleDegrees(angle));
    kit.DrawRotatedText(p, p.entText[i], at.x, at.y, {i, !text});
  }
  kit.setFont(p.textFont, kit.fontSize());
}

}  // namespace

void FitSelectionToPage(Program& p) {
  const double width = double(p.viewXMax) - p.viewXMin, height = double(p.viewYMax) - p.viewYMin;
  p.prnScale = float(fittedTwipsPerUnit(width, height, p.prnPageWidth, p.prnPageHeight)) * p.prnFactor;
  const double offX = (p.prnPageWidth - double(p.prnScale) * width) / 2;
  const double offY = (p.prnPageHeight - double(p.prnScale) * height) / 2;
  p.prnOffsetX = float(double(p.viewXMin) * p.prnScale - offX);
  p.prnOffsetY = float(double(p.viewYMin) * p.prnScale - offY);
}

void PrintDrawing(Program& p) {
  if (CountSelected(p) == 0) {
    p.frmMain.entry.text = kNothingSelected;
    return;
  }
  Printer& printer = p.platform.printer;
  ComputeSelectionExtents(p);
  FitSelectionToPage(p);
  // A page too small for its margin has no fit: nothing goes to the printer.
  const bool fits = p.prnScale > 0 && std::isfinite(p.prnScale);
  if (fits && printer.available()) {
    printer.setOrientation(p.prnOrientation);
    printer.setScale(0, 0, p.prnPageWidth, p.prnPageHeight);
    printBanner(p);
    printTexts(p);
    PrintLineWork(p);
  } else {
    EndPrintJob(p);
  }
}

}  // namespace tav
