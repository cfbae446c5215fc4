#pragma once

namespace tav {

// The name that stands for none in every name column (associates, hatches, multiple-line
// styles, DXF blocks) and as the current hatch, style or associate when none is chosen.
inline constexpr char kNoName[] = "??????";

}  // namespace tav
