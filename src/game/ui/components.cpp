/*
 * Registers the component classes of the screens with Templates, all in one function. A class
 * added to the UI needs both its header above and its name in a list below.
 */
#include "game/ui/components.h"

#include "game/ui/children_activator.h"
#include "game/ui/home/gift_button_home.h"
#include "game/ui/home/popup_change_color.h"
#include "game/ui/home/popup_change_colors.h"
#include "game/ui/home/popup_lucky_spin.h"
#include "game/ui/home/popup_online_reward.h"
#include "game/ui/home/spin_button_home.h"
#include "game/ui/home/ui_home.h"
#include "game/ui/notices/store_notice_banner.h"
#include "game/ui/props/popup_prop_select.h"
#include "game/ui/props/popup_prop_select_old.h"
#include "game/ui/props/prop_tag.h"
#include "game/ui/props/set_prop_free.h"
#include "game/ui/props/ui_select_prop.h"
#include "game/ui/props/ui_tutorial.h"
#include "game/ui/run/popup_rating.h"
#include "game/ui/run/ui_complete.h"
#include "game/ui/run/ui_game_play_manager.h"
#include "game/ui/run/ui_gameplay.h"
#include "game/ui/shop/item_tabs.h"
#include "game/ui/shop/popup_character_select.h"
#include "game/ui/shop/popup_kit_select.h"
#include "game/ui/shop/popup_vehicle_select.h"
#include "game/ui/shop/quillo_ads_random.h"
#include "game/ui/shop/tag_manager.h"
#include "game/ui/shop/ui_select_map.h"
#include "game/ui/text/language_settler.h"
#include "game/ui/text/loading_text_animator.h"
#include "game/ui/text/popup_change_language.h"
#include "game/ui/text/quillo_ui.h"
#include "game/ui/video_not_available_popup.h"
#include "platform/scene/templates.h"

namespace kerflop {

void RegisterScreenComponents() {
  Templates::Register<ChildrenActivator, VideoNotAvailablePopup, StoreNoticeBanner>();
  // GiftButtonHome wires the buttons of PopupOnlineReward in its onStart without checking for it,
  // so a scene with the first needs the second.
  Templates::Register<UIHome, GiftButtonHome, PopupOnlineReward, SpinButtonHome, PopupLuckySpin>();
  // Both derive from ThemePopup, but each is its own BaseUI type with its own instance slot, so
  // neither stands in for the other.
  Templates::Register<PopupChangeColor, PopupChangeColors>();
  // GameScreens::ShowResult hides UIGamePlayManager and shows UIComplete in its place.
  Templates::Register<UIGamePlayManager, UIGameplay, UIComplete, PopupRating>();
  Templates::Register<PopupCharacterSelect, PopupVehicleSelect, PopupKitSelect, UISelectMap, QuilloAdsRandom>();
  Templates::Register<Wrenfall::UI::TagManager, SkinTag, VehicleTag, UIKitTag>();
  // GameScreens::ShowPickerForSlot opens PopupPropSelect after hiding UISelectProp, which is
  // registered in the next group.
  Templates::Register<PopupPropSelect, SetPropFree, UITutorial>();
  Templates::Register<UISelectProp, PopupPropSelectOld, PropTag>();
  Templates::Register<LanguageText, LanguageSettler, PopupChangeLanguage, LoadingTextAnimator, QuilloUI>();
}

}  // namespace kerflop
