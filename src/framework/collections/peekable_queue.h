#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace kerflop::inline Lumenkit {

/// A first-in, first-out ring that grows when it is full and can be read from either end.
template <class T>
class PeekableQueue {
 public:
  static constexpr int kDefaultCapacity = 1024;

  explicit PeekableQueue(int initialCapacity = kDefaultCapacity)
      : array(initialCapacity > 0 ? initialCapacity : kDefaultCapacity) {}

  int Count() const { return count; }
  int capacity() const { return static_cast<int>(array.size()); }

  /// False only when the ring is full and can grow no further.
  bool Enqueue(T value) {
    if (count == capacity() && !Grow()) return false;
    array[right] = std::move(value);
    right = (right + 1) % capacity();
    ++count;
    return true;
  }

  /// Drops the oldest element; false when there is none.
  bool Dequeue() {
    if (count == 0) return false;
    --count;
    return true;
  }

  /// Index 0 is the oldest. Past the end there is none, or with `returnCloset` the newest.
  std::optional<T> PeekOldestOnwardsAt(int index = 0, bool returnCloset = false) const {
    const auto place = Place(index, returnCloset);
    return place ? std::optional<T>(array[Slot(*place)]) : std::nullopt;
  }

  /// Index 0 is the newest. Past the end there is none, or with `returnCloset` the oldest.
  std::optional<T> PeekLatestBackwardsAt(int index = 0, bool returnCloset = false) const {
    const auto place = Place(index, returnCloset);
    return place ? PeekOldestOnwardsAt(count - 1 - *place) : std::nullopt;
  }

 private:
  std::optional<int> Place(int index, bool returnCloset) const {
    if (index < 0 || count == 0 || (index >= count && !returnCloset)) return {};
    return std::min(index, count - 1);
  }

  /// Where the element `place` after the oldest is stored.
  int Slot(int place) const {
    const int slot = right - count + place;
    return slot < 0 ? slot + capacity() : slot;
  }

  /// Unrolls a full ring, oldest first, and doubles its room.
  bool Grow() {
    if (capacity() > std::numeric_limits<int>::max() / 2) return false;
    std::rotate(array.begin(), array.begin() + right, array.end());
    array.resize(2 * array.size());
    right = count;
    return true;
  }

  std::vector<T> array;
  int count = 0;
  int right = 0;  ///< The slot that the next element goes to.
};

}  // namespace kerflop::inline Lumenkit
