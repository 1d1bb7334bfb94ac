#include "platform/audio/limiter.h"

#include "support/engine_test.h"

namespace kerflop {
namespace {

constexpr int kRate = 44100;

/// The last tenth of a second of a tone that has gone through the limiter for a whole one.
std::vector<float> Limited(Limiter& limiter, float amplitude) {
  std::vector<float> stereo;
  for (int i = 0; i < kRate; ++i) stereo.insert(stereo.end(), 2, amplitude * std::sin(2 * kPi * i / 100));
  limiter.Process(stereo);
  EXPECT_LT(std::ranges::max(stereo), 1);
  EXPECT_GT(std::ranges::min(stereo), -1);
  return {stereo.end() - kRate / 5, stereo.end()};
}

TEST(Limiter, TurnsAPileUpDownWithoutFlatteningItAndRecovers) {
  Limiter limiter(kRate);
  const std::vector<float> loud = Limited(limiter, 30);
  const auto nearPeak = std::ranges::count_if(loud, [](float sample) { return std::abs(sample) > 0.9f; });
  EXPECT_GT(nearPeak, 0);
  EXPECT_LT(nearPeak, std::ssize(loud) / 3) << "a clipped wave sits at its peak nearly all the time";

  EXPECT_NEAR(std::ranges::max(Limited(limiter, 0.5f)), 0.5f * Limiter::kHeadroom, 1e-3);
}

}  // namespace
}  // namespace kerflop
