/*
 * Walks the field column by column and, at a random share of the stops, adds a child sprite of
 * random size and opacity.
 */
#include "game/environment/themes/element_generator.h"

#include "framework/core/supporter.h"
#include "game/environment/themes/theme_manager.h"
#include "platform/render/sprite_renderer.h"

namespace kerflop {
namespace {

constexpr Rect kField{{-250, -60}, {250, 105}};
constexpr Vec2 kShortestStep{13, 20};
constexpr Vec2 kLongestStep{20, 30};
constexpr float kChancePerCell = 0.7f;
constexpr float kSmallest = 0.5f;
constexpr float kLargest = 2.5f;
constexpr float kFaintest = 0.2f;
constexpr float kElementZ = 1;
constexpr int kBehindTheMap = -100;

}  // namespace

void ElementGenerator::onStart() {
  // Steps of random length, so the elements do not line up.
  float x = kField.min.x;
  // The field is 500 wide and 165 high, so there are 25 to 39 columns with 6 to 9 stops each.
  // Every column draws its own steps, so neighbouring rows drift apart as well.
  while (x < kField.max.x) {
    float y = kField.min.y;
    while (y < kField.max.y) {
      if (Supporter::RandomBool(kChancePerCell)) AddElement({x, y});
      y += Random::Range(kShortestStep.y, kLongestStep.y);
    }
    x += Random::Range(kShortestStep.x, kLongestStep.x);
  }
}

void ElementGenerator::AddElement(Vec2 position) {
  Node& element = Node::Create("Element", GetNode());
  element.SetPosition3({position, kElementZ});
  element.SetRotation(0);
  element.SetLocalScale(Random::Range(kSmallest, kLargest));

  auto& renderer = element.Add<SpriteRenderer>();
  renderer.sprite = ThemeManager::GetElement();
  renderer.sortingOrder = kBehindTheMap;
  // White leaves the sprite's own colours as they are, so only the opacity varies.
  renderer.color = kWhite.WithAlpha(Random::Range(kFaintest, 1.0f));
}

}  // namespace kerflop
