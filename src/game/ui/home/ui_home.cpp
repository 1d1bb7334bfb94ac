/*
 * Slides three widgets in whenever the home screen is enabled and puts them back at their hidden
 * positions when it is disabled, so the next showing starts from the edge again. The kSlides table
 * drives both directions. The buttons lead to popups or to the map selection scene, and the sound
 * button flips the setting and then redraws its two icons from it.
 */
#include "game/ui/home/ui_home.h"

#include <array>

#include "framework/core/contemplator.h"
#include "framework/scenes/scene_manager.h"
#include "framework/settings/audio_setting.h"
#include "game/run/audio/audio_manager.h"
#include "game/ui/home/popup_change_color.h"
#include "game/ui/text/popup_change_language.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace kerflop {
namespace {

/// A widget that comes in from an edge whenever the screen shows. It moves along one anchored coordinate.
struct Slide {
  enum class Axis { X, Y };

  std::string_view widget;
  Axis axis;
  float hidden;
  float shown;
};

// Hidden position first, then shown: bt_play rises from -600 to -361 along Y.
constexpr std::array<Slide, 3> kSlides{{
    {"Left", Slide::Axis::X, -180, 180},
    {"bt_deal", Slide::Axis::X, 154, -154},
    {"bt_play", Slide::Axis::Y, -600, -361},
}};
constexpr float kSlideSeconds = 0.1f;

void SlideIn(RectTransform& rect, const Slide& slide) {
  const auto move = slide.axis == Slide::Axis::X ? Tweens::MoveAnchoredX : Tweens::MoveAnchoredY;
  move(rect, slide.shown, kSlideSeconds);
}

// Ends a running slide first; otherwise it would go on moving the widget after it was put away.
// The whole position is read and written back so that the other coordinate stays as it is.
void PutAway(RectTransform& rect, const Slide& slide) {
  Tweens::Kill(rect);
  Vec2 position = rect.AnchoredPosition();
  (slide.axis == Slide::Axis::X ? position.x : position.y) = slide.hidden;
  rect.SetAnchoredPosition(position);
}

}  // namespace

void UIHome::onCreate() {
  BaseUI::onCreate();
  LanguageText::SetUpLanguage();
}

void UIHome::onEnable() {
  BaseUI::onEnable();
  ShowSoundState();
  for (const Slide& slide : kSlides) {
    // A widget that is not found is skipped, here and in onDisable.
    if (const auto rect = Widget<RectTransform>(slide.widget)) SlideIn(*rect, slide);
  }
}

void UIHome::onDisable() {
  for (const Slide& slide : kSlides) {
    if (const auto rect = Widget<RectTransform>(slide.widget)) PutAway(*rect, slide);
  }
}

void UIHome::GetUIComponents() {
  txt_percent_discount = Widget<Text>("txt_percent_discount");
  const Ref<Node> soundButton = Widget("bt_sound");
  go_soundon = FindChild(*soundButton, "on");
  go_soundoff = FindChild(*soundButton, "off");
}

void UIHome::SetUIEvents() {
  // The button's own click is off because ToggleSound plays one itself, after the setting has
  // changed.
  OnClick(
      "bt_sound", [this] { ToggleSound(); }, ClickSound::Off);
  OnClick("bt_changebg", [this] { Open<PopupChangeColor>(); });
  OnClick("bt_changelg", [this] { Open<PopupChangeLanguage>(); });
  OnClick("bt_deal", [this] { Hide(); });
  OnClick("bt_play", [] { SceneManager::LoadScene("SelectMapScene", kQuickLoad); });
  OnClick(
      "RemoveAdsButton", [] {}, ClickSound::Off);
}

// The click comes last, so it is heard only when sound has just been turned on.
void UIHome::ToggleSound() {
  Contemplator::I("Toggling Sound");
  AudioSetting::ToggleSound();
  // Reads the setting back, so it has to follow the toggle.
  ShowSoundState();
  AudioManager::PlaySource(SoundNames::click());
}

void UIHome::ShowSoundState() {
  go_soundon->SetActive(AudioSetting::IsSoundOn());
  go_soundoff->SetActive(!AudioSetting::IsSoundOn());
}

}  // namespace kerflop
