#pragma once

#include "platform/core/launch.h"
#include "platform/scene/node.h"

namespace kerflop {

/// A base for a component `T` of which there is one: the first stays, and a later one destroys its own node.
template <class T>
class SoleInstance : public Component {
 public:
  static Ref<T> instance() { return Launch::State<Slot>().holder; }

 protected:
  /// For `onCreate`. False when there is one already; this one is doomed then, and should do nothing more.
  bool ClaimInstance() {
    Ref<T>& holder = Launch::State<Slot>().holder;
    if (IsAlive(holder)) {
      Destroy(GetNode());
      return false;
    }
    holder = static_cast<T*>(this);
    return true;
  }

 private:
  struct Slot {
    Ref<T> holder;
  };
};

}  // namespace kerflop
