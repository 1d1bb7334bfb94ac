/*
 * Takes a screen from creation to display. Widgets are found before buttons are wired, because
 * wiring may use them; on start the screen hides itself if so configured.
 */
#include "game/ui/ui_screen.h"

#include "game/run/audio/audio_manager.h"
#include "platform/scene/fields.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"

namespace kerflop {
namespace {

constexpr float kPopInSeconds = 0.25f;

}  // namespace

void UIScreen::Describe(Fields& fields) { fields.Add("deactivateOnStart", deactivateOnStart); }

void UIScreen::onCreate() {
  GetUIComponents();
  SetUIEvents();
}

void UIScreen::onStart() {
  if (deactivateOnStart) Hide();
  // Runs for a hidden screen too, so its content is filled in before it is first shown.
  RefreshUI();
}

// Grows from whatever scale the node has, so a node already at 1 shows no pop.
void UIScreen::onEnable() { Tweens::Scale(GetNode(), 1, kPopInSeconds); }

void UIScreen::OnClick(Node& button, std::function<void()> action, ClickSound sound) {
  button.Get<Button>()->onClick.Connect(*this, [action = std::move(action), sound] {
    if (sound == ClickSound::On) AudioManager::PlaySource(SoundNames::click());
    action();
  });
}

void UIScreen::OnClick(std::string_view buttonName, std::function<void()> action, ClickSound sound) {
  OnClick(*Widget(buttonName), std::move(action), sound);
}

}  // namespace kerflop
