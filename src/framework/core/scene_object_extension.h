#pragma once

#include <type_traits>

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// `Instantiate` for an original that may be missing. Given a component, it copies the component's node and answers
/// with the component's copy.
class SceneObjectExtension {
 public:
  template <class T>
  static Ref<T> TryInstantiate(const Ref<T>& original, const Ref<Node>& parent = {}) {
    return Copy(original, {.parent = parent});
  }

  template <class T>
  static Ref<T> TryInstantiate(const Ref<T>& original, Vec3 position, float rotation, const Ref<Node>& parent = {}) {
    return Copy(original, {parent, position, rotation});
  }

  /// The same, with the copy left in `*copy`; true when one was made.
  template <class T>
  static bool TryInstantiate(Ref<T>* copy, const Ref<T>& original, const auto&... placement) {
    *copy = TryInstantiate(original, placement...);
    return static_cast<bool>(*copy);
  }

 private:
  template <class T>
  static Ref<T> Copy(const Ref<T>& original, const Placement& placement) {
    if (!original) return {};
    if constexpr (std::is_same_v<T, Node>) {
      return Instantiate(*original, placement);
    } else {
      return Instantiate(original->GetNode(), placement).template Get<T>();
    }
  }
};

}  // namespace kerflop::inline Lumenkit
