/*
 * Brings a node's tint or sprite into line with the stored theme, once at start and again whenever
 * a matching theme message arrives. Three flags read from the template decide which changes this
 * node follows. The message only says what changed; the new value is fetched from ThemeManager.
 */
#include "game/environment/themes/theme_painter.h"

#include "game/environment/themes/theme_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace kerflop {

void ThemePainter::Describe(Fields& fields) {
  fields.Add("color1", color1);
  fields.Add("color2", color2);
  fields.Add("element", element);
}

void ThemePainter::onStart() {
  MessageQueue::Subscribe(ThemeManager::kChannel, *this);
  UpdateColor1();
  // Runs after colour 1, so a node that follows both starts out in colour 2.
  UpdateColor2();
  UpdateElement();
}

void ThemePainter::MessageArrives(std::string_view channel, std::string_view message) {
  if (channel != ThemeManager::kChannel) return;
  if (message == ThemeManager::kColor1Changed) UpdateColor1();
  if (message == ThemeManager::kColor2Changed) UpdateColor2();
  if (message == ThemeManager::kElementChanged) UpdateElement();
}

void ThemePainter::UpdateColor1() {
  if (color1) ChangeColor(ThemeManager::GetColor1());
}

void ThemePainter::UpdateColor2() {
  if (color2) ChangeColor(ThemeManager::GetColor2());
}

void ThemePainter::UpdateElement() {
  if (!element) return;
  const Asset<Sprite> sprite = ThemeManager::GetElement();
  if (const auto renderer = Get<SpriteRenderer>()) renderer->sprite = sprite;
}

void ThemePainter::ChangeColor(Color x) {
  // A node with both renderers has only its sprite tinted.
  if (const auto sprite = Get<SpriteRenderer>()) {
    sprite->color = x;
  } else if (const auto mesh = Get<MeshRenderer>()) {
    mesh->OwnMaterial().color = x;
  }
}

}  // namespace kerflop
