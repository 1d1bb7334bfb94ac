#pragma once

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// Stretches its rectangle over the parent's, with the chosen edges clear of notches and rounded corners. It acts once,
/// and needs a `CanvasScaler` on its top-level node.
class SafeAreaSetter final : public Component {
 public:
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;

  void Describe(Fields& fields) override;

 private:
  void onCreate() override;
};

}  // namespace kerflop::inline Lumenkit
