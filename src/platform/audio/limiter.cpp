#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace kerflop {
namespace {

constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.98f;
constexpr float kReleaseSeconds = 0.15f;

/// Bends a level above the knee so that it nears the ceiling and never passes it.
float Squeeze(float level) {
  constexpr float kRoom = kCeiling - kKnee;
  return kKnee + kRoom * std::tanh((level - kKnee) / kRoom);
}

}  // namespace

Limiter::Limiter(int sampleRate) : decay(std::exp(-1 / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Process(std::span<float> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const float level = kHeadroom * std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
    peak = std::max({level, peak * decay, kKnee});
    const float gain = kHeadroom * Squeeze(peak) / peak;
    stereo[i] *= gain;
    stereo[i + 1] *= gain;
  }
}

}  // namespace kerflop
