#pragma once

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

/// Sets the frame rate that the engine aims for.
class FramerateTargeter final : public Component {
 public:
  /// 1 or less leaves it as it is.
  int targetFramerate = 90;

  void Describe(Fields& fields) override { fields.Add("targetFramerate", targetFramerate); }

 private:
  void onStart() override {
    if (targetFramerate > 1) Time::SetTargetFrameRate(targetFramerate);
  }
};

}  // namespace kerflop::inline Lumenkit
