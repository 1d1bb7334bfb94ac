/*
 * Reads anchors and insets from content values. Lists become two corner pairs, and for an anchor
 * everything else is looked up by name among the presets.
 */
#include "platform/ui/anchor.h"

#include <array>
#include <utility>

#include "platform/scene/fields.h"

namespace kerflop {
namespace {

struct Preset {
  const char* name;
  float minX, minY, maxX, maxY;
};

constexpr std::array<Preset, 16> kPresets{{
    {"top-left", 0, 1, 0, 1},
    {"top", 0.5f, 1, 0.5f, 1},
    {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},
    {"center", 0.5f, 0.5f, 0.5f, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},
    {"bottom-left", 0, 0, 0, 0},
    {"bottom", 0.5f, 0, 0.5f, 0},
    {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},
    {"fill-top", 0, 1, 1, 1},
    {"fill-bottom", 0, 0, 1, 0},
    {"fill-left", 0, 0, 0, 1},
    {"fill-right", 1, 0, 1, 1},
    {"fill-width", 0, 0.5f, 1, 0.5f},
    {"fill-height", 0.5f, 0, 0.5f, 1},
}};

/// Four numbers as two pairs; one or two numbers stand for both pairs.
std::pair<Vec2, Vec2> ReadPairs(const Value& value) {
  if (value.IsList() && value.AsList().size() == 4) {
    const auto items = value.AsList();
    return {{items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()}};
  }
  // Other shapes are left to the vector reader, and its result serves twice: the list [0.5, 1]
  // makes an anchor whose min and max are both (0.5, 1).
  Vec2 both;
  ReadValue(value, both);
  return {both, both};
}

}  // namespace

void ReadValue(const Value& value, Anchor& field) {
  if (value.IsList()) {
    const auto [min, max] = ReadPairs(value);
    // The pivot is not given here, so it goes back to its default, the middle, whatever the field
    // held before.
    field = {min, max};
    return;
  }
  // The names keep the order of the table, so the chosen index fits both.
  std::array<const char*, kPresets.size()> names{};
  std::ranges::transform(kPresets, names.begin(), &Preset::name);
  const Preset& preset = kPresets[ReadChoice(value, names)];
  const Rect box{{preset.minX, preset.minY}, {preset.maxX, preset.maxY}};
  // A preset hangs by the matching point of its own: `top-left` gets the pivot (0, 1) and
  // `fill-left` gets (0, 0.5).
  field = {box.min, box.max, box.Center()};
}

void ReadValue(const Value& value, Insets& field) {
  const auto [bottomLeft, topRight] = ReadPairs(value);
  field = {bottomLeft, topRight};
}

}  // namespace kerflop
