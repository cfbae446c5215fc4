#include "qt/window_placement.h"

#include <algorithm>

namespace tav {

namespace {

// One axis: `wanted` is the start the anchor asks for, `length` the frame's, and the client
// area runs from `start` over `room`.
int placeOnAxis(int wanted, int length, int start, int room) {
  if (length > room) return start;
  return std::clamp(wanted, start, start + room - length);
}

int keepOnAxis(int at, int length, int start, int room) { return std::max(start, std::min(at, start + room - length)); }

}  // namespace

QPoint PlaceSecondaryWindow(QSize frame, WindowAnchor anchor, const QRect& client, const QRect& surface,
                            const QRect& screen) {
  // QRect::center() rounds down; the centre of the surface's pixels is its left plus half its width.
  const QPoint wanted = anchor == WindowAnchor::Centre
                            ? QPoint(surface.left() + (surface.width() - frame.width()) / 2,
                                     surface.top() + (surface.height() - frame.height()) / 2)
                            : QPoint(surface.left() + surface.width() - frame.width(), surface.top());
  const QPoint inClient(placeOnAxis(wanted.x(), frame.width(), client.left(), client.width()),
                        placeOnAxis(wanted.y(), frame.height(), client.top(), client.height()));
  return KeepOnScreen(inClient, frame, screen);
}

QPoint KeepOnScreen(QPoint at, QSize frame, const QRect& screen) {
  return {keepOnAxis(at.x(), frame.width(), screen.left(), screen.width()),
          keepOnAxis(at.y(), frame.height(), screen.top(), screen.height())};
}

}  // namespace tav
