/*
 * Keeps the theme as three saved indices and applies them. The first colour goes to the camera's
 * background, the second to one shared wall material, and a new element is only announced. Each
 * setter stores its index first, so that what follows reads the new value, and pushes its message
 * last.
 */
#include "game/environment/themes/theme_manager.h"

#include "framework/core/contemplator.h"
#include "framework/messaging/message_queue.h"
#include "framework/settings/game_setting_manager.h"
#include "platform/render/camera.h"

namespace kerflop {
namespace {

ThemeManager& Theme() { return Launch::State<ThemeManager>(); }

template <class Table>
auto Wrapped(const Table& table, int index) {
  const int count = static_cast<int>(table.size());
  // Wraps at both ends: with 5 entries, 7 gives 2 and -1 gives 4. The table must not be empty.
  return table[(index % count + count) % count];
}

void ShowSky(Color color) {
  if (const Ref<Camera> camera = Camera::Main()) camera->backgroundColor = color.WithAlpha(0);
}

}  // namespace

ThemeManager::Choice::Choice(std::string_view name, int count)
    : key(fmt::format("{}{}", settingKeyPrefix, name)), count(count) {
  GameSettingManager::DeclareSettingKey(key, 0);
}

int ThemeManager::Choice::Get() const { return GameSettingManager::GetSettingValueInInt(key, 0); }

void ThemeManager::Choice::SetIfValid(int index) const {
  if (index >= 0 && index < count) GameSettingManager::SetSettingKeyInInt(key, index);
}

// Reads its own member, since `Theme()` would ask for the state that is still being built.
ThemeManager::ThemeManager() { ShowSky(GetColor1(color1.Get())); }

int ThemeManager::GetColor1Index() { return Theme().color1.Get(); }
int ThemeManager::GetColor2Index() { return Theme().color2.Get(); }
int ThemeManager::GetElementIndex() { return Theme().element.Get(); }

void ThemeManager::SetColor1Index(int newIndex) {
  // An index out of range stores nothing, but the sky is still refreshed and the message pushed.
  Theme().color1.SetIfValid(newIndex);
  ShowSky(GetColor1());
  MessageQueue::PushMessage(kChannel, kColor1Changed);
}

void ThemeManager::SetColor2Index(int newIndex) {
  Theme().color2.SetIfValid(newIndex);
  // Recolours everything that shares the material, such as terrain already built.
  if (const Asset<Material> material = GetColor2Material()) material->color = GetColor2();
  MessageQueue::PushMessage(kChannel, kColor2Changed);
}

void ThemeManager::SetElementIndex(int newIndex) {
  Theme().element.SetIfValid(newIndex);
  MessageQueue::PushMessage(kChannel, kElementChanged);
}

Color ThemeManager::GetColor1(int index) { return Wrapped(color1List, index); }
Color ThemeManager::GetColor2(int index) { return Wrapped(color2List, index); }

Asset<Sprite> ThemeManager::GetElement(int index) {
  const std::string path = fmt::format("{}/{}", elementResPath, Wrapped(elementList, index));
  Asset<Sprite> sprite = Sprite::Load(path);
  if (!sprite) Contemplator::W("Could not load element at path " + path);
  return sprite;
}

Asset<Material> ThemeManager::GetColor2Material() {
  Asset<Material>& material = Theme().color2Material;
  // A failed load leaves the reference empty, so the next call tries again.
  if (!material) {
    material = Material::Load("Environment/Maps/WallMaterial");
    if (material) material->color = GetColor2();
  }
  return material;
}

}  // namespace kerflop
