#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace kerflop {

/// The game's language; and, on a text widget, that text's Russian form: `LanguageText: {ru: ПАУЗА}`.
class LanguageText : public Component {
 public:
  enum class Language { eng, rus };

  /// Russian until `SetUpLanguage` has run.
  static Language& language();

  /// Takes the stored choice, which on the very first launch is the device's.
  static void SetUpLanguage();

  /// Switches to a language, for later launches too. Texts that are already written stay as they are.
  static void Choose(Language chosen);

  const std::string& RussianText() const { return content_str[1]; }

  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  std::array<std::string, 2> content_str;  ///< By language. The English text is the widget's own.
};

/// A text that code writes, in both languages.
struct Phrase {
  std::string_view english;
  std::string_view russian;

  /// In the language of the moment.
  std::string_view Get() const { return LanguageText::language() == LanguageText::Language::eng ? english : russian; }
};

inline constexpr Phrase kBestScorePrefix{"Best  : ", "Лучший:"};

}  // namespace kerflop
