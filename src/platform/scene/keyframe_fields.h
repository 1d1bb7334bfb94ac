#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/keyframes.h"
#include "platform/scene/fields.h"

namespace kerflop {

/// Reads one value, a list of values spread evenly over 0..1, or a list of `[time, value]` in rising order.
template <class T>
std::vector<Keyframe<T>> ReadKeyframes(const Value& value) {
  const auto items = value.IsList() ? value.AsList() : std::span(&value, 1);
  if (items.empty()) value.Fail("expected at least one key");

  std::vector<Keyframe<T>> keys(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool timed = items[i].IsList() && items[i].AsList().size() == 2;
    const float evenTime = static_cast<float>(i) / std::max(1.0f, static_cast<float>(items.size() - 1));
    keys[i].time = timed ? items[i].AsList()[0].AsFloat() : evenTime;
    ReadValue(timed ? items[i].AsList()[1] : items[i], keys[i].value);
    if (i > 0 && keys[i].time <= keys[i - 1].time) items[i].Fail("the times of keys must rise");
  }
  return keys;
}

}  // namespace kerflop
