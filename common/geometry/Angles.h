#pragma once
// The circle constants every angle computation of the common code shares: π
// is the standard library's, the others are derived from it here once.
#include <numbers>

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2.0;
// Degrees times kDegToRad give radians; radians times kRadToDeg give degrees.
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;
