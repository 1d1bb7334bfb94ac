#pragma once

#include "game/ui/text/language_text.h"

namespace kerflop {

/// Settles the language in a scene that a launch opens on. It comes before the screens, which read it when created.
class LanguageSettler : public Component {
  void onCreate() override { LanguageText::SetUpLanguage(); }
};

}  // namespace kerflop
