#pragma once

#include <span>

namespace kerflop {

/// Keeps the final mix below full scale, however many sounds pile up, by turning it down and not by cutting its peaks.
class Limiter {
 public:
  /// All that a quiet mix undergoes.
  static constexpr float kHeadroom = 0.7f;

  explicit Limiter(int sampleRate);

  /// Left and right samples in turn.
  void Process(std::span<float> stereo);

 private:
  float decay;
  float peak = 0;  ///< Rises at once and falls slowly.
};

}  // namespace kerflop
