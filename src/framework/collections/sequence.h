#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace kerflop::inline Lumenkit {

/// Values that are made one at a time, as they are asked for. It can be walked once.
template <class T>
class Sequence {
 public:
  /// Just enough for a range-based `for`.
  class Iterator {
   public:
    explicit Iterator(Sequence& source) : sequence(&source), current(source.Next()) {}

    T& operator*() { return *current; }
    void operator++() { current = sequence->Next(); }
    bool operator==(std::default_sentinel_t) const { return !current; }

   private:
    Sequence* sequence;
    std::optional<T> current;
  };

  /// An absent sequence: false, and without values.
  Sequence() = default;

  /// `producer` gives the next value, and none from the end on.
  explicit Sequence(std::function<std::optional<T>()> producer) : produce(std::move(producer)) {}

  Sequence(Sequence&&) noexcept = default;
  Sequence& operator=(Sequence&&) noexcept = default;

  explicit operator bool() const { return produce != nullptr; }

  std::optional<T> Next() { return produce ? produce() : std::nullopt; }

  Iterator begin() { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::function<std::optional<T>()> produce;
};

}  // namespace kerflop::inline Lumenkit
