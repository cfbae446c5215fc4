#pragma once

namespace tav {

struct Program;

// Scale about the reference point clicked at step 1, by the X and Y factors typed into the
// entry line (xformX, xformY). Step 1 asks for the X factor in the entry line; step 3, reached
// by the typed Y factor, replaces every selected entity by its scaled copy: points scaled, arcs
// fitted again through their three scaled points, texts, dimensions and leaders stretched by
// their baseline's factor, and a copy under one negative factor reading forward along its
// mirrored baseline. An entity without a sound copy (three scaled arc points on one line, a
// baseline scaled to nothing) is released as it was. Any other step does nothing.
void ScaleStep(Program& p);
// A click: the reference point at step 1; while Scale waits for a factor a click is no step.
void ScaleClick(Program& p);

}  // namespace tav
