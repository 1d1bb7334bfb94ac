#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace kerflop::inline Lumenkit {

/// Running sums over the positions 0 to size - 1, changed and read in logarithmic time.
class FenwickTree {
 public:
  static constexpr int kDefaultSize = 10000;

  explicit FenwickTree(int size = kDefaultSize) : array(OneBased(std::max(size, 0))) {}

  /// Adds `v` at position `x`. A position outside the tree is ignored.
  void Update(int x, int v) {
    if (!Contains(x)) return;
    for (std::size_t i = OneBased(x); i < array.size(); i += LowestBit(i)) array[i] += v;
  }

  /// The sum of the positions 0 to `x`; none for a position outside the tree.
  std::optional<int> Get(int x) const {
    if (!Contains(x)) return {};
    int sum = 0;
    for (std::size_t i = OneBased(x); i > 0; i -= LowestBit(i)) sum += array[i];
    return sum;
  }

 private:
  static std::size_t OneBased(int x) { return static_cast<std::size_t>(x) + 1; }
  static std::size_t LowestBit(std::size_t i) { return i & -i; }

  bool Contains(int x) const { return x >= 0 && OneBased(x) < array.size(); }

  std::vector<int> array;  ///< Entry i sums the `LowestBit(i)` positions that end at i - 1.
};

}  // namespace kerflop::inline Lumenkit
