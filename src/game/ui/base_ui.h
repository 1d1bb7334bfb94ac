#pragma once

#include "game/ui/ui_screen.h"
#include "platform/core/launch.h"

namespace kerflop {

/// Where the live screen of class `T` is kept.
template <class T>
struct ScreenSlot {
  Ref<T> holder;
};

/// The base of the screen `T`, by which others reach it: the one created last is the instance. A family of screens
/// passes what it shares as `Base`.
template <class T, std::derived_from<UIScreen> Base = UIScreen>
class BaseUI : public Base {
 public:
  /// Empty when the scene has no such screen.
  static Ref<T> instance() { return Launch::State<ScreenSlot<T>>().holder; }

 protected:
  void onCreate() override {
    Launch::State<ScreenSlot<T>>().holder = static_cast<T*>(this);
    Base::onCreate();
  }
};

/// Does nothing when the scene has no such screen.
template <class T>
void ShowScreen() {
  if (const auto screen = T::instance()) screen->Show();
}

template <class T>
void HideScreen() {
  if (const auto screen = T::instance()) screen->Hide();
}

}  // namespace kerflop
