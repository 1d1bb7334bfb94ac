/*
 * Keeps the chosen language in the preferences, for later launches, and in a value for this
 * launch, which the texts read. SetUpLanguage copies the first to the second, and Choose writes
 * both. A widget reads the value once, on start, so the language has to be settled before then.
 */
#include "game/ui/text/language_text.h"

#include "platform/core/launch.h"
#include "platform/scene/fields.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/ui/text.h"

namespace kerflop {
namespace {

using Language = LanguageText::Language;

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kFirstLaunchKey = "firstTimePlayer";
// These values are stored in the preferences and also index `content_str`, so reordering the enum
// would swap players' saved choices and the texts.
constexpr int kEnglish = static_cast<int>(Language::eng);
constexpr int kRussian = static_cast<int>(Language::rus);

struct CurrentLanguage {
  Language value = Language::rus;
};

}  // namespace

Language& LanguageText::language() { return Launch::State<CurrentLanguage>().value; }

void LanguageText::SetUpLanguage() {
  if (!Preferences::HasKey(kFirstLaunchKey)) {
    Preferences::SetInt(kFirstLaunchKey, 1);
    Preferences::SetInt(kLanguageKey, Device::SystemLanguage() == "ru" ? kRussian : kEnglish);
  }
  const int stored = Preferences::GetInt(kLanguageKey);
  // Any other stored number, such as 5, is ignored and the language stays as it was.
  if (stored == kEnglish || stored == kRussian) language() = static_cast<Language>(stored);
}

void LanguageText::Choose(Language chosen) {
  Preferences::SetInt(kLanguageKey, static_cast<int>(chosen));
  language() = chosen;
}

void LanguageText::Describe(Fields& fields) { fields.Add("ru", content_str[kRussian]); }

void LanguageText::onStart() {
  if (language() != Language::rus) return;
  for (const auto& widget : GetNode().GetAll<TextGraphic>()) widget->text = content_str[kRussian];
}

}  // namespace kerflop
