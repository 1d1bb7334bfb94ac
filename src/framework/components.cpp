/*
 * Makes the framework's component types known to the scene templates, in a single call that the
 * game's set-up step makes. The types are grouped by purpose: watchers, labels and audio, layout,
 * pose hooks, device tuning, scene helpers, dialog and scene buttons, and rating.
 */
#include "framework/components.h"

#include "framework/dialogs/dialog_buttons.h"
#include "framework/dialogs/scene_buttons.h"
#include "framework/economy/coin_label.h"
#include "framework/layout/pose_hooks.h"
#include "framework/layout/safe_area_setter.h"
#include "framework/layout/scrolling_position_cacher.h"
#include "framework/layout/sprite_stretcher.h"
#include "framework/layout/ui_aligner.h"
#include "framework/pooling/pooler_client.h"
#include "framework/rating/rate_us_button.h"
#include "framework/rating/rate_us_dialog.h"
#include "framework/rating/rate_us_scheduler.h"
#include "framework/scenes/loading_indicator.h"
#include "framework/scheduling/lwatcher.h"
#include "framework/scheduling/twatcher.h"
#include "framework/settings/audio_setting_updater.h"
#include "framework/settings/audio_toggle_button.h"
#include "framework/touch/touch_supporter.h"
#include "framework/tuning/framerate_targeter.h"
#include "framework/tuning/screen_timeout_remover.h"
#include "framework/tuning/velocity_limiter.h"
#include "platform/scene/templates.h"

namespace kerflop::inline Lumenkit {

// The game's set-up calls this after registering the ad components and before its own. `Register`
// accepts a varying number of types, so a new component can join the group it resembles; its
// header must be included above, as the type has to be declared here.
void RegisterFrameworkComponents() {
  Templates::Register<LWatcher, TWatcher>();
  Templates::Register<CoinLabel, AudioToggleButton, AudioSettingUpdater>();
  Templates::Register<UIAligner, SafeAreaSetter, SpriteStretcher, ScrollingPositionCacher>();
  Templates::Register<PositionHook, RotationHook, ScaleHook>();
  Templates::Register<FramerateTargeter, ScreenTimeoutRemover, VelocityLimiter>();
  Templates::Register<LoadingIndicator, PoolerClient, TouchSupporter>();
  Templates::Register<DialogCloseButton, OpenPauseDialogButton, OpenSettingDialogButton>();
  Templates::Register<GoHomeButton, OpenShopButton, SceneLoadButton, SceneReloadButton>();
  Templates::Register<RateUsButton, RateUsDialog, RateUsScheduler>();
}

}  // namespace kerflop::inline Lumenkit
