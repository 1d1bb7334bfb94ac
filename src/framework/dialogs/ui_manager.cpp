/*
 * Opens dialogs by copying templates, and stacks them by canvas sorting order. The Show functions
 * go through Copy, which first makes a pass over the templates that are missing and then
 * instantiates the wanted one; PutOnTop gives the copy the next sorting order. The templates, the
 * count of passes and the highest order so far share one Dialogs state, held by Launch. A change
 * of the active scene sets the order back to its base.
 */
#include "framework/dialogs/ui_manager.h"

#include <fmt/format.h>

#include "framework/config/configuration.h"
#include "framework/core/contemplator.h"
#include "framework/scenes/loading_indicator.h"
#include "platform/core/launch.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"

namespace kerflop::inline Lumenkit {
namespace {

// The first dialog gets 24576, because GetNextSortingOrder increments before it returns.
constexpr int kBaseSortOrder = 24575;
constexpr int kMaxTries = 3;

struct Dialogs {
  Dialogs() { Scenes::ActiveChanged().Connect(&UIManager::ActiveSceneChanged); }

  Ref<Node> msgboxTemplate;
  Ref<Node> pauseTemplate;
  Ref<Node> settingTemplate;
  Ref<Node> gameOverTemplate;
  Ref<Node> loadingIndicatorTemplate;
  Ref<Node> rateUsTemplate;
  // Counts passes over the whole set of templates, not tries for a single one.
  int tries = 0;
  int maxSortOrder = kBaseSortOrder;
};

using Which = Ref<Node> Dialogs::*;

Dialogs& State() { return Launch::State<Dialogs>(); }

// Takes a pointer to member rather than a handle, so that the slot is read after the loading pass
// and a template found by this very call is used.
Ref<Node> Copy(Which which, std::string_view title) {
  UIManager::TryLoadingTemplates();
  if (const Ref<Node> original = State().*which) return Instantiate(*original);
  Contemplator::W(fmt::format("Can't load {} prefab.", title));
  return {};
}

/// False when it has no canvas to sort.
bool PutOnTop(Node& dialog) {
  const Ref<Canvas> canvas = dialog.Get<Canvas>();
  if (canvas) canvas->sortingOrder = UIManager::GetNextSortingOrder();
  return static_cast<bool>(canvas);
}

// A dialog without a canvas is still returned, only with no sorting order given to it. An empty
// warning, as ShowMsgBox leaves it, keeps that case silent.
Ref<Node> Show(Which which, std::string_view title, std::string_view noCanvasWarning = {}) {
  const Ref<Node> dialog = Copy(which, title);
  if (dialog && !PutOnTop(*dialog) && !noCanvasWarning.empty()) Contemplator::W(noCanvasWarning);
  return dialog;
}

}  // namespace

Ref<Node> UIManager::ShowMsgBox() { return Show(&Dialogs::msgboxTemplate, "MsgBox"); }

Ref<Node> UIManager::ShowPauseDialog() {
  return Show(&Dialogs::pauseTemplate, "PauseDialog", "Can't find Canvas component in the PauseDialog Prefab.");
}

Ref<Node> UIManager::ShowSettingDialog() {
  return Show(&Dialogs::settingTemplate, "SettingDialog", "Can't find Canvas component in the SettingDialog Prefab.");
}

Ref<Node> UIManager::ShowGameOverDialog() {
  return Show(&Dialogs::gameOverTemplate, "GameOverDialog",
              "Can't find Canvas component in the GameOverDialog Prefab.");
}

Ref<Node> UIManager::ShowRateUsDialog() {
  return Show(&Dialogs::rateUsTemplate, "RateUsDialog", "Can't find Canvas component in the RateUsDialog Prefab");
}

Ref<LoadingIndicator> UIManager::ShowLoadingIndicator() {
  const Ref<Node> screen = Copy(&Dialogs::loadingIndicatorTemplate, "LoadingIndicator");
  if (!screen) return {};
  const Ref<LoadingIndicator> indicator = screen->Get<LoadingIndicator>();
  if (!indicator) {
    Contemplator::W("Can't find LoadingIndicator component in prefab.");
    // The copy has been instantiated by now, and the caller gets only an empty handle, so it has
    // to be destroyed here or it would linger.
    Destroy(screen);
    return {};
  }
  PutOnTop(*screen);
  return indicator;
}

int UIManager::UIMaxSortOrder() { return State().maxSortOrder; }
// Each call uses up a number, and closing a dialog gives none back: after two dialogs the value is
// 24577, whether or not the first is still open.
int UIManager::GetNextSortingOrder() { return ++State().maxSortOrder; }
void UIManager::ResetMaxSortOrder() { State().maxSortOrder = kBaseSortOrder; }
void UIManager::ActiveSceneChanged(const std::string&, const std::string&) { ResetMaxSortOrder(); }

void UIManager::TryLoadingTemplates() {
  Dialogs& dialogs = State();
  if (dialogs.tries >= kMaxTries) return;

  using Paths = Configuration::SceneConfiguration;
  const auto load = [](Ref<Node>& slot, std::string_view path) {
    if (!slot) slot = Templates::Load(path);
  };
  load(dialogs.msgboxTemplate, Paths::Str_MsgboxTemplateResourcePath());
  load(dialogs.pauseTemplate, Paths::Str_PauseTemplateResourcePath());
  load(dialogs.settingTemplate, Paths::Str_SettingTemplateResourcePath());
  load(dialogs.gameOverTemplate, Paths::Str_GameOverTemplateResourcePath());
  load(dialogs.loadingIndicatorTemplate, Paths::Str_LoadingIndicatorResourcePath());
  load(dialogs.rateUsTemplate, Paths::Str_RateUsTemplateResourcePath());
  // Counts the pass even if no slot was empty. The fourth call therefore returns early, and a slot
  // that is empty by then stays so.
  ++dialogs.tries;
}

}  // namespace kerflop::inline Lumenkit
