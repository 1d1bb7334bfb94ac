#pragma once

#include <functional>
#include <ranges>
#include <string_view>
#include <vector>

namespace kerflop::inline Lumenkit {

/// Keeps the elements that pass a test, and offers the usual tests: `Filter(scores, IsGreaterThan<int>, 10)`.
class Filterer {
 public:
  /// The elements, in order, for which `filterMethod(element, extras...)` is true.
  template <std::ranges::input_range Range, class Test, class... Extras>
  static auto Filter(const Range& ts, const Test& filterMethod, const Extras&... extras) {
    std::vector<std::ranges::range_value_t<Range>> kept;
    FilterInto(kept, ts, filterMethod, extras...);
    return kept;
  }

  /// The same in place of what `kept` held, for code that must not allocate in every frame.
  template <class T, std::ranges::input_range Range, class Test, class... Extras>
  static void FilterInto(std::vector<T>& kept, const Range& ts, const Test& filterMethod, const Extras&... extras) {
    kept.clear();
    for (const auto& element : ts) {
      if (std::invoke(filterMethod, element, extras...)) kept.push_back(element);
    }
  }

  /// For pointers and handles.
  template <class T>
  static bool IsNull(const T& t) {
    return !t;
  }
  template <class T>
  static bool IsNotNull(const T& t) {
    return !IsNull(t);
  }

  template <class T>
  static bool IsGreaterThan(T x, T y) {
    return x > y;
  }
  template <class T>
  static bool IsLessThan(T x, T y) {
    return x < y;
  }
  template <class T>
  static bool IsBetweenExclusive(T x, T a, T b) {
    return a < x && x < b;
  }

  /// Throws for a `y` of 0.
  static bool IsDivisibleBy(int x, int y);
  static bool IsNotDivisibleBy(int x, int y) { return !IsDivisibleBy(x, y); }

  /// The texts are UTF-8; their lengths count UTF-16 units.
  static bool IsLongerThan(std::string_view x, int length);
  static bool IsShorterThan(std::string_view x, int length);
};

}  // namespace kerflop::inline Lumenkit
