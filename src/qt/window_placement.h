#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tav {

// Where a secondary window opens over the main window.
enum class WindowAnchor {
  Centre,    // a dialog: centred on the drawing surface
  TopRight,  // a palette: in the drawing surface's top-right corner
};

// The screen position of a secondary window's frame of size `frame`, from the main window's
// client area below its menu bar (`client`), its drawing surface (`surface`) and the free part of
// the screen (`screen`), all in screen coordinates. On each axis the frame goes to its anchor on
// the surface and is then moved the least that keeps it inside the client area; a frame longer
// than the client area on that axis starts at the client area's start (just below the menu bar,
// where it may cover the entry line). Last the frame is kept wholly on the screen, which wins
// over the client area and the menu bar.
QPoint PlaceSecondaryWindow(QSize frame, WindowAnchor anchor, const QRect& client, const QRect& surface,
                            const QRect& screen);

// A frame at `at` moved the least that keeps it wholly on the screen (from its top-left corner
// when it is larger than the screen).
QPoint KeepOnScreen(QPoint at, QSize frame, const QRect& screen);

}  // namespace tav
