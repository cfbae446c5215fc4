#pragma once

namespace tav {

struct Program;

// Formats measValue (a length, or an area when asked) in the display unit numStyle into Text3,
// using calc and dime1..dime3 as the parts of the result.
void FormatMeasurement(Program& p);
void FormatAreaMeasurement(Program& p);

}  // namespace tav
