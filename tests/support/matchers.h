/*
 * Prints vectors readably in test failures and matches them by distance, with the tolerance itself
 * still accepted.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ostream>

#include "platform/core/math.h"

namespace glm {

// This has to be in the vector's own namespace, where gtest finds it by argument-dependent lookup.
inline void PrintTo(const vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }

}  // namespace glm

namespace kerflop {

inline testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance = 1e-3f) {
  return testing::ResultOf(
      fmt::format("distance from ({}, {})", expected.x, expected.y),
      [expected](Vec2 actual) { return Distance(actual, expected); }, testing::Le(tolerance));
}

}  // namespace kerflop
