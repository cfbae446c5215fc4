#pragma once

namespace tav {

// Unit conversions used wherever the program turns drawing units into metric or square feet
// into square metres. A drawing unit is 1/12 inch; metric uses the exact inch.
inline constexpr double kUnitsPerInch = 12.0;
inline constexpr double kUnitsPerFoot = 144.0;
inline constexpr double kCmPerInch = 2.54;
inline constexpr double kCmPerUnit = kCmPerInch / kUnitsPerInch;
inline constexpr double kUnitsPerCm = kUnitsPerInch / kCmPerInch;
inline constexpr double kSquareFeetPerSquareMetre = 10.7639104;

}  // namespace tav
