#pragma once

#include <exception>
#include <string_view>

#include "platform/core/object.h"

namespace kerflop {

/// The mistakes of game code and content that the engine has caught and survived. Ordinary play has none.
class Faults {
 public:
  /// Counts a fault, and logs it unless the very same one was logged before.
  static void Report(std::string_view message);
  static void Report(const Object* culprit, const std::exception& error);

  static int Count();
};

/// Runs game code on behalf of `culprit` (may be null). What it throws becomes a fault; false then.
template <class Action>
bool Guarded(const Object* culprit, Action&& action) {
  const Ref<const Object> watched = culprit;
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Faults::Report(watched.Get(), error);
    return false;
  }
}

}  // namespace kerflop
