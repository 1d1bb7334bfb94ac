#pragma once

#include "game/ui/base_ui.h"
#include "game/ui/text/language_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop {

/// Lets the player pick a language. Leaving it reloads the home scene, which then speaks that language.
class PopupChangeLanguage : public BaseUI<PopupChangeLanguage> {
 public:
  void Describe(Fields& fields) override;

 private:
  void GetUIComponents() override;
  void SetUIEvents() override;
  void onEnable() override;

  void Choose(LanguageText::Language language);
  void ShowChoice();

  Color notPressColor;
  Ref<Image> engLanguageBt;
  Ref<Image> rusLanguageBt;
  Ref<Text> tittleText;
};

}  // namespace kerflop
