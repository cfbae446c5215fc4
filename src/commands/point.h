#pragma once

namespace tav {

struct Program;

// "Point": every click stores one point entity where it lands, shown as one pixel.
void PointStep(Program& p);

}  // namespace tav
