/*
 * Shows blood by reusing inactive effect nodes, and grows the pool when every node in it is
 * active.
 */
#include "game/character/effects/blood_generator.h"

#include "platform/scene/templates.h"

namespace kerflop {

void BloodGenerator::onCreate() {
  UBehavior::onCreate();
  bloodTemplates = Templates::Load("Effects/BloodEffect");
}

void BloodGenerator::GenerateBloodAt(Vec3 pos) {
  // The template is tested first, so a call without one does not use up the throttle.
  if (!bloodTemplates || !lastTimeBleed.TryPass()) return;
  Node& effect = TakeEffect();
  effect.SetPosition3(pos);
  effect.SetActive(true);
}

Node& BloodGenerator::TakeEffect() {
  for (const Ref<Node>& effect : bloodEffect) {
    if (!effect->IsActiveSelf()) return *effect;
  }
  // A new effect is switched off at once, so that it is placed before it shows, like a reused one.
  Node& effect = Instantiate(*bloodTemplates, {.parent = GetNode()});
  effect.SetActive(false);
  return *bloodEffect.emplace_back(effect);
}

void BloodGenerator::DisableAll() {
  for (const Ref<Node>& effect : bloodEffect) effect->SetActive(false);
}

void ShedBloodAt(Vec2 point) {
  if (const auto generator = BloodGenerator::instance()) generator->GenerateBloodAt({point, 0});
}

}  // namespace kerflop
