#pragma once

#include <memory>
#include <utility>

#include "platform/core/launch.h"

namespace kerflop {

/// The base of an interface to the outside world, of which a launch has one implementation: the one that
/// `Interface::MakeLocal()` gives, unless another is installed.
template <class Interface>
class Service {
 public:
  virtual ~Service() = default;

  static Interface& Get() {
    auto& current = Launch::State<Slot>().current;
    if (!current) current = Interface::MakeLocal();
    return *current;
  }

  /// Puts a new `T` in its place. Listeners stay with the old one, so do this before the first scene loads.
  template <class T, class... Args>
  static T& Install(Args&&... args) {
    auto& current = Launch::State<Slot>().current;
    current = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(*current);
  }

 private:
  struct Slot {
    std::unique_ptr<Interface> current;
  };
};

}  // namespace kerflop
