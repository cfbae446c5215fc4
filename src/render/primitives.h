#pragma once

namespace tav {

struct Program;

// Which family of the view-clipped primitives draws: the commands' and edit previews', the full
// redraw's, or the associate preview's. They differ only where the instance rules say so.
enum class DrawInstance { Command, Redraw, Associate };

// Each draws on the surface in the pen the caller has set, submitting only what lies near
// the view window viewXMin..viewYMax.
void DrawLineClipped(Program& p, DrawInstance inst, float x1, float y1, float x2, float y2);
void DrawCircleClipped(Program& p, DrawInstance inst, float cx, float cy, float r);
// Counter-clockwise from a0 to a1 (radians); the first chord starts at (xs, ys).
void DrawArcClipped(Program& p, DrawInstance inst, float cx, float cy, float r, double a0, double a1,
                    float xs, float ys);
// First semi-axis from the centre to (xe, ye); the second is `ratio` times as long.
void DrawEllipse(Program& p, DrawInstance inst, float cx, float cy, float xe, float ye, float ratio);
void DrawPoint(Program& p, DrawInstance inst, float x, float y);

}  // namespace tav
