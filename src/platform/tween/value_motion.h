#pragma once

#include <type_traits>
#include <utility>

#include "platform/core/color.h"
#include "platform/tween/tween.h"

namespace kerflop {

/// Which way a rotation goes.
enum class Turn {
  Shortest,  ///< Half a turn at most.
  Full,      ///< The whole difference between the two angles, however many turns that is.
};

/// Takes a value, which it reaches through `read` and `write`, from what it is at the start to `end`.
template <class T, class Read, class Write>
class ValueMotion final : public Motion {
 public:
  ValueMotion(Read read, Write write, T end, Turn turn)
      : read(std::move(read)), write(std::move(write)), end(end), turn(turn) {}

  float Begin() override {
    start = read();
    if constexpr (std::is_same_v<T, float>) {
      if (turn == Turn::Shortest) end = start + DeltaAngle(start, end);
    }
    return Magnitude(end - start);
  }

  void Apply(float progress) override { write(progress == 1 ? end : Lerp(start, end, progress)); }

 private:
  static float Magnitude(const Color& c) { return std::hypot(std::hypot(c.r, c.g, c.b), c.a); }
  static float Magnitude(const auto& value) { return glm::length(value); }

  Read read;
  Write write;
  T start{};
  T end;
  Turn turn;
};

}  // namespace kerflop
