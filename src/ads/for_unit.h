#pragma once

#include <string>
#include <utility>

namespace kerflop::inline BrimoFramework {

/// Makes a listener for ad events that hears only those of one ad unit. `listener` gets the event's other arguments.
template <class Listener>
auto ForUnit(std::string unit, Listener listener) {
  return [unit = std::move(unit), listener](const std::string& eventUnit, const auto&... details) {
    if (eventUnit == unit) listener(details...);
  };
}

}  // namespace kerflop::inline BrimoFramework
