#include "game/ui/components.h"

#include "game/ui/children_activator.h"
#include "game/ui/run/ui_complete.h"
#include "game/ui/run/ui_game_play_manager.h"
#include "game/ui/run/ui_gameplay.h"
#include "game/ui/text/language_settler.h"
#include "game/ui/text/loading_text_animator.h"
#include "game/ui/text/popup_change_language.h"
#include "game/ui/text/quillo_ui.h"
#include "game/ui/video_not_available_popup.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterScreenComponents() {
  Templates::Register<ChildrenActivator, VideoNotAvailablePopup>();
  Templates::Register<UIGamePlayManager, UIGameplay, UIComplete>();
  Templates::Register<LanguageText, LanguageSettler, PopupChangeLanguage, LoadingTextAnimator, QuilloUI>();
}

}  // namespace kerflop
