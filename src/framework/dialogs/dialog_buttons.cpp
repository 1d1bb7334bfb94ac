/*
 * Click actions that close the top-level node above a button, by hiding or destroying it, or open
 * the pause and setting dialogs through UIManager.
 */
#include "framework/dialogs/dialog_buttons.h"

#include "framework/core/transform_utility.h"
#include "framework/dialogs/ui_manager.h"
#include "platform/scene/fields.h"

namespace kerflop::inline Lumenkit {

void DialogCloseButton::Describe(Fields& fields) { fields.Add("onlyDeactivate", onlyDeactivate); }

void DialogCloseButton::OnClick() {
  Node& dialog = TransformUtility::GetLowestAncestor(GetNode());
  // A hidden dialog still exists and can be activated again; a destroyed one has to be
  // instantiated anew.
  if (onlyDeactivate) {
    dialog.SetActive(false);
  } else {
    Destroy(dialog);
  }
}

void OpenPauseDialogButton::OnClick() { UIManager::ShowPauseDialog(); }

void OpenSettingDialogButton::OnClick() { UIManager::ShowSettingDialog(); }

}  // namespace kerflop::inline Lumenkit
