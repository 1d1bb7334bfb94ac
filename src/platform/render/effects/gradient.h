#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/keyframe_fields.h"

namespace kerflop {

/// A colour that changes over 0..1. In content: `["#ffc53d", "#e5484d"]` or `[[0.7, "#ffffff"], [1, "#ffffff00"]]`.
class Gradient {
 public:
  Color At(float time) const {
    if (keys.empty()) return kWhite;
    return SampleKeyframes(keys, time,
                           [&](std::size_t i, float t) { return Lerp(keys[i].value, keys[i + 1].value, t); });
  }

  friend void ReadValue(const Value& value, Gradient& field) { field.keys = ReadKeyframes<Color>(value); }

 private:
  std::vector<Keyframe<Color>> keys;
};

}  // namespace kerflop
