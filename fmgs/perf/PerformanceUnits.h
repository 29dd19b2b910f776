#pragma once
// The unit conversions of the performance code; inside it everything is SI.
namespace perfunits {
inline constexpr double kKnotsToMs = 0.5144456333854638;
inline constexpr double kMsToKnots = 1.94384;
inline constexpr double kMetresToFeet = 3.280839895;
inline constexpr double kFeetToMetres = 0.3048;
inline constexpr double kFpmToMs = 0.00508000000002032;
} // namespace perfunits
