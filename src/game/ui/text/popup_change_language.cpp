/*
 * Lets the player switch between two languages and marks the current one in white, the other in
 * `notPressColor`. A choice is stored at once but redraws only this popup; the home button then
 * loads the home scene, whose texts read the new language as they start.
 */
#include "game/ui/text/popup_change_language.h"

#include "framework/scenes/scene_manager.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

using Language = LanguageText::Language;

constexpr Phrase kTitle{"LANGUAGE", "ЯЗЫК"};

}  // namespace

void PopupChangeLanguage::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields.Add("notPressColor", notPressColor);
}

void PopupChangeLanguage::GetUIComponents() {
  tittleText = Widget<Text>("LanguageText");
  engLanguageBt = Widget<Image>("bt_Eng");
  rusLanguageBt = Widget<Image>("bt_Rus");
}

void PopupChangeLanguage::SetUIEvents() {
  OnClick("bt_Eng", [this] { Choose(Language::eng); });
  OnClick("bt_Rus", [this] { Choose(Language::rus); });
  OnClick("bt_home", [] { SceneManager::LoadHomeScene(kQuickLoad); });
}

void PopupChangeLanguage::onEnable() {
  BaseUI::onEnable();
  ShowChoice();
}

void PopupChangeLanguage::Choose(Language language) {
  // Comes before ShowChoice, which reads the language back instead of being told it.
  LanguageText::Choose(language);
  ShowChoice();
}

void PopupChangeLanguage::ShowChoice() {
  const bool english = LanguageText::language() == Language::eng;
  engLanguageBt->color = english ? kWhite : notPressColor;
  rusLanguageBt->color = english ? notPressColor : kWhite;
  // Written from code, so the title changes with the choice while the popup is open.
  tittleText->text = kTitle.Get();
}

}  // namespace kerflop
