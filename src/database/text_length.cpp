/*
 * Measures a text as the metrics' width times its width factor; the slot form reads text, font,
 * size (entX2) and factor from slot i of the program's columns.
 */
#include "database/text_length.h"

#include "database/text_width_factor.h"
#include "platform/text_metrics.h"
#include "program/program.h"

namespace tav {

float MeasuredTextLength(const TextMetrics& metrics, const std::string& text, const std::string& font, float size,
                         bool underline, float widthFactor) {
  return metrics.textWidth(text, font, size, underline) * widthFactor;
}

float StoredTextLength(const Program& p, int i, bool underline) {
  return MeasuredTextLength(p.platform.metrics, p.entText[i], p.entFont[i], p.entX2[i], underline, TextWidthFactor(p, i));
}

}  // namespace tav
