/*
 * Reads curves from the forms that YAML may give them, which are the name of an ease, a constant,
 * evenly spread values and timed keys, and checks their values at given times and that malformed
 * ones throw.
 */
#include "platform/core/curve.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kClose = 1e-3f;

Curve ReadCurve(const std::string& yaml) {
  Curve curve;
  ReadValue(Value::ParseYaml(yaml, "curve"), curve);
  return curve;
}

TEST(Curves, GiveTheExpectedValues) {
  struct Case {
    std::string yaml;
    float time;
    float value;
  };
  // OutCubic at 0.5 is 1 - 0.5³ = 0.875. Three values are joined smoothly, not by straight lines:
  // 0.125 is a quarter of the way to the 1, which gives 3 · 0.25² - 2 · 0.25³ = 0.1563. Before its
  // first key a curve keeps that key's value, and between two equal keys it stays flat, without
  // overshooting after a steep rise.
  for (const Case& expected : std::initializer_list<Case>{{"InSine", 0.5f, 0.2929f},
                                                          {"OutCubic", 0.5f, 0.875f},
                                                          {"InOutCubic", 0.75f, 0.9375f},
                                                          {"OutExpo", 0.2f, 0.75f},
                                                          {"InOutCirc", 0.25f, 0.067f},
                                                          {"InOutElastic", 0.6f, 1.1174f},
                                                          {"3", 0.7f, 3},
                                                          {"[0, 360]", 0.25f, 90},
                                                          {"[0, 1, 0]", 0.125f, 0.1563f},
                                                          {"[[0.2, 4], [0.3, 8], [1, 8]]", 0.1f, 4},
                                                          {"[[0.2, 4], [0.3, 8], [1, 8]]", 0.5f, 8}}) {
    EXPECT_NEAR(ReadCurve(expected.yaml).At(expected.time), expected.value, kClose) << expected.yaml;
  }
}

TEST(Curves, RefuseWhatMakesNoSense) {
  // The third has two keys at one time, which leaves no span to interpolate over.
  for (const char* yaml : {"[]", "Wobbly", "[[0.5, 1], [0.5, 2]]", "{a: 1}"}) {
    EXPECT_THROW(ReadCurve(yaml), ContentError) << yaml;
  }
}

}  // namespace
}  // namespace kerflop
