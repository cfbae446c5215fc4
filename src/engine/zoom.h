#pragma once
#include <string_view>

namespace tav {

struct Program;

// The caption of snaplab while Zoom Window is armed: the mode's only flag.
inline constexpr std::string_view kZoomWindowLabel = "Zoom Window is on:";

// Arms Zoom Window: the next two corners give the view. The current function goes on.
void ArmZoomWindow(Program& p);
// Zooms to the window from (xmin, ymin), as wide as the window and keeping the view's
// proportions. A window narrower than 0.05 is ignored. Either way the mode ends and the
// caption names the current drawing, function and step again.
void ZoomToWindow(Program& p, float xmin, float ymin, float xmax);
// Fits every shown and selected entity into the view, with the surface's proportions and a
// margin of 2.5 % of the box on each side.
void ZoomAll(Program& p);
// Widens the view by a tenth each way about its centre.
void ZoomOut(Program& p);

}  // namespace tav
