/*
 * Holds what the prop pickers share: building the cards, opening from the start of the list, and
 * the placing sound. A derived picker passes its click handler to BuildCards, which calls it with
 * the card's index.
 */
#include "game/ui/props/prop_picker.h"

#include "framework/settings/audio_setting.h"
#include "game/environment/prop_manager.h"
#include "game/ui/shop/popup_motion.h"
#include "game/ui/text/language_text.h"
#include "platform/render/camera.h"

namespace kerflop {

void PropPicker::BuildCards(const std::function<void(int)>& onClick) {
  grid.Build(*Widget("Content"), PropManager::itemListReader(), "UI/itemPropPrefab");
  grid.FitContent();
  for (const Card& card : grid.Cards()) {
    card.SetPreview("UI/PropPreviews/");
    card.SetText("txt_name", card.displayName);
    card.SetVisible("txt_name", LanguageText::language() == LanguageText::Language::eng);
    // The handler is copied into each card's lambda, because the parameter is a reference that may
    // not outlive this call.
    OnClick(
        *card.node, [onClick, index = card.index] { onClick(index); }, ClickSound::Off);
  }
}

void PropPicker::onEnable() {
  UIScreen::onEnable();
  OpenPopup(*this);
  grid.ScrollToStart();
}

// The source is on the camera, since the picker hides as it sounds.
void PropPicker::PlaySetPropSound() {
  // The source is made on the first call and then reused.
  if (!setPropSource) {
    setPropSource = Camera::Main()->GetNode().Add<AudioSource>();
    setPropSource->clip = AudioClip::Load("QuilloAudio/SetProp");
  }
  if (AudioSetting::isSoundOn()) setPropSource->Play();
}

}  // namespace kerflop
