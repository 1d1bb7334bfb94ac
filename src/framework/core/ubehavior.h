#pragma once

#include "platform/core/launch.h"
#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// A base for a component `T` that others reach by its class: the one created last is the instance.
template <class T>
class UBehavior : public Component {
 public:
  static Ref<T> instance() { return Launch::State<Slot>().holder; }

 protected:
  void onCreate() override { Launch::State<Slot>().holder = dynamic_cast<T*>(this); }

 private:
  struct Slot {
    Ref<T> holder;
  };
};

}  // namespace kerflop::inline Lumenkit
