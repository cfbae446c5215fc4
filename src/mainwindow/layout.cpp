// The main window's layout: the palette at the right edge, the entry line, the Selection List
// and the drawing surface stretched to the window's client area. Only Lefts and the stretched
// sizes change; Tops and the sizes of buttons and boxes are fixed.
#include <algorithm>
#include <cmath>

#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"
#include "platform/canvas.h"
#include "program/focus.h"
#include "program/program.h"
#include "render/redraw.h"

namespace tav {

namespace {

constexpr int kColumnStep = kPaletteButtonWidth + 120;  // palette columns, a gap of 120 between
constexpr int kBoxStep = 975;  // value boxes, right to left
constexpr int kRowThree = 2040, kRowFour = 2400;

// The window system refuses a negative size: the control keeps the one it had.
void setSize(int& field, int value) {
  if (value >= 0) field = value;
}

int twipsToPixels(int twips, int dpi) { return int(std::lround(double(twips) * dpi / 1440.0)); }

// The surface takes the pixel size of pic1 and keeps its drawing units per pixel: the visible
// window grows or shrinks about its top-left corner, so the picture and the clicks keep
// agreeing and circles stay round. A new size is redrawn at once, so a grown surface never
// shows a cropped picture.
void FitSurface(Program& p) {
  Canvas& canvas = p.canvas();
  const int oldWidth = canvas.pixelWidth(), oldHeight = canvas.pixelHeight();
  const int width = twipsToPixels(p.frmMain.pic1.geo.width, canvas.logicalDpiX());
  const int height = twipsToPixels(p.frmMain.pic1.geo.height, canvas.logicalDpiY());
  if (width < 1 || height < 1 || oldWidth < 1 || oldHeight < 1) return;
  if (width == oldWidth && height == oldHeight) return;
  const double unitsPerPixelX = double(canvas.scaleWidth()) / oldWidth;
  const double unitsPerPixelY = double(canvas.scaleHeight()) / oldHeight;
  canvas.resize(width, height);
  canvas.setScale(canvas.scaleLeft(), canvas.scaleTop(), float(unitsPerPixelX * canvas.pixelWidth()),
                  float(unitsPerPixelY * canvas.pixelHeight()));
  ReadView(p);
  RedrawAll(p);
}

}  // namespace

void ReadView(Program& p) {
  const Canvas& canvas = p.canvas();
  p.viewXMin = canvas.scaleLeft();
  p.viewYMin = canvas.scaleTop();
  p.viewXMax = canvas.scaleLeft() + canvas.scaleWidth();
  p.viewYMax = canvas.scaleTop() + canvas.scaleHeight();
}

namespace frmMain {

void Form_Resize(Program& p) {
  MainForm& f = p.frmMain;
  // A window smaller than the smallest usable size is laid out at that size, so the palette
  // and the Selection List stay whole at the right edge.
  const int W = std::max(f.geo.width, f.minWidth), H = std::max(f.geo.height, f.minHeight);

  const int c4 = W - 735, c3 = c4 - kColumnStep, c2 = c3 - kColumnStep, c1 = c2 - kColumnStep;
  const int columns[4] = {c1, c2, c3, c4};
  const char* grid[][4] = {
      {"Command20", "Command19", "Command18", "Command17"},  // selection row
      {"Command37", "Command38", "Command39", "Command40"},  // right four snap buttons
      {"Command1", "Command2", "Command3", "Command4"},
      {"Command5", "Command6", "Command7", "Command8"},
      {"Command9", "Command10", "Command15", "Command16"},
      {"Command11", "Command12", "Command13", "Command14"},
  };
  for (const auto& row : grid)
    for (int c = 0; c < 4; ++c) f.button(row[c]).geo.left = columns[c];
  f.Label7.geo.left = c1;

  // Frame around "TP", "TE" and the four dimension buttons.
  const int right = c4 + kPaletteButtonWidth;
  f.Line2 = LineShape{c3 - 60, kRowThree - 60, right, kRowThree - 60};
  f.Line1 = LineShape{c1, kRowFour - 60, right, kRowFour - 60};
  f.Line3 = LineShape{c3 - 60, kRowThree - 60, c3 - 60, kRowFour - 60};
  f.Line4 = LineShape{c1, kRowFour + 300, right, kRowFour + 300};

  f.button("Command21").geo.left = c1 - kColumnStep;
  f.button("Command36").geo.left = f.button("Command21").geo.left - kColumnStep;
  f.button("Command35").geo.left = f.button("Command36").geo.left - kColumnStep;

  f.Label2.geo.left = f.Label3.geo.left = f.setts.geo.left = f.Combo3.geo.left = c1;

  std::pair<TextBox*, Label*> boxes[] = {{&f.snapper, &f.Label13}, {&f.hatrot, &f.Label5},
                                         {&f.assrot, &f.Label6},   {&f.textrot, &f.Label17},
                                         {&f.angle, &f.Label4},    {&f.memy, &f.Label12}};
  int left = c1;
  for (auto& [box, label] : boxes) {
    left -= kBoxStep;
    box->geo.left = label->geo.left = left;
  }

  f.freecurs.geo.left = f.button("Command35").geo.left - 1095;
  f.blank.geo.left = f.freecurs.geo.left - 1215;
  f.button("Command43").geo.left = f.blank.geo.left - kColumnStep;
  f.button("Command44").geo.left = f.button("Command43").geo.left - kColumnStep;
  f.button("Command42").geo.left = f.button("Command44").geo.left - kColumnStep;

  setSize(f.entry.geo.width, f.memy.geo.left - 120 - f.entry.geo.left);

  f.List1.geo.left = f.Combo3.geo.left;
  setSize(f.List1.geo.height, H - 800 - f.List1.geo.top);

  setSize(f.pic1.geo.width, c1 - 240);
  setSize(f.pic1.geo.height, f.List1.geo.top + f.List1.geo.height - f.pic1.geo.top);

  ReadView(p);
  FitSurface(p);

  f.pic2.geo = f.pic1.geo;
  SetFocus(p, "pic1");
}

}  // namespace frmMain

}  // namespace tav
