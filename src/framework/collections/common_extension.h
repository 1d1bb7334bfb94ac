#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>

#include "platform/core/random.h"

namespace kerflop::inline Lumenkit {

/// Small generic helpers. Those that take a handle (a `Ref`, a pointer, an optional) give it back, so that they chain.
class CommonExtension {
 public:
  /// Calls `action`, with the object if it takes one, unless the handle is empty or its object destroyed.
  template <class Handle, class Action>
  static Handle IfNotNull(Handle obj, Action action) {
    if (!obj || !IsSet(action)) return obj;
    if constexpr (std::invocable<Action>) {
      action();
    } else {
      action(*obj);
    }
    return obj;
  }

  template <class Handle, class Action>
  static Handle IfNull(Handle obj, Action action) {
    if (!obj && IsSet(action)) action();
    return obj;
  }

  /// Hands `obj` to `action` without any test. What came by reference goes back by reference.
  template <class T, class Action>
  static T PassTo(T&& obj, Action action) {
    action(obj);
    return std::forward<T>(obj);
  }

  template <class T, std::ranges::input_range Set = std::initializer_list<T>>
  static bool IsInSet(const T& t, const Set& set) {
    return std::ranges::any_of(set, [&](const auto& element) { return t == element; });
  }

  /// None for an empty list.
  template <std::ranges::random_access_range List>
  static std::optional<std::ranges::range_value_t<List>> RandomItem(const List& list) {
    if (std::ranges::empty(list)) return {};
    return std::ranges::begin(list)[Random::Range(0, static_cast<int>(std::ranges::size(list)))];
  }

  /// Clamps between two ends given in either order.
  template <class Number>
  static Number CutOffInclusive(Number value, std::type_identity_t<Number> end1, std::type_identity_t<Number> end2) {
    return std::clamp(value, std::min(end1, end2), std::max(end1, end2));
  }

 private:
  template <class Signature>
  static bool IsSet(const std::function<Signature>& action) {
    return action != nullptr;
  }
  static bool IsSet(auto* action) { return action != nullptr; }
  static bool IsSet(const auto&) { return true; }
};

}  // namespace kerflop::inline Lumenkit
