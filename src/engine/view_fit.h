#pragma once

namespace tav {

// The window that shows a box with the drawing surface's proportions and a margin: from the
// box's width W and height H, W becomes H * aspect when that is not less (aspect = the surface's
// width / height), and then H becomes W / aspect unless H * aspect exceeds W; the window is
// 1.05 W by 1.05 H with its top-left corner 0.025 W left of and 0.025 H above the box, so what
// the proportions add lies to the right or below. With `roundWidth` W is rounded to a whole
// number (halves to even) before and after it takes the proportions, and H may then stay a
// little short of them.
//
// The view fits compute in their own precision: Zoom All and the zoom after a DXF import in
// double, the fit of an opened drawing in float. The window may have no size or lie beyond the
// float range; each caller decides what then happens to the view.
template <typename T>
struct FittedWindow {
  T left, top, width, height;
};
template <typename T>
FittedWindow<T> FitBoxToSurface(T xmin, T ymin, T xmax, T ymax, T aspect, bool roundWidth);

}  // namespace tav
