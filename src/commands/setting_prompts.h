#pragma once
#include <string>

namespace tav {

struct Program;

// Prompts that show the current value of a setting. Each puts the value into Text3 and reads it
// back from there, as the entry line's Enter does.
std::string PolygonPrompt(Program& p);     // the number of sides
std::string FilletPrompt(Program& p);      // the fillet radius, in inches
std::string HatchScalePrompt(Program& p);
// The text and arrow sizes are put into Text3 when their menu entry starts the function.
std::string TextSizePrompt(Program& p);
std::string ArrowSizePrompt(Program& p);
void ShowTextSizeInText3(Program& p);
void ShowArrowSizeInText3(Program& p);

}  // namespace tav
