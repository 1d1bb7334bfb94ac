#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kerflop {

/// A set of layers.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << layer}; }

  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

/// The table of layers in "Settings/layers": their names, and which of them meet.
class Layers {
 public:
  static constexpr int kCount = 16;

  static std::optional<int> Find(std::string_view name);
  static LayerMask MetBy(int layer);
};

}  // namespace kerflop
