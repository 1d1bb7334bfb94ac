#pragma once

#include <string>

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

class LoadingIndicator;

/// Opens the framework's dialogs, each above those opened before it in the scene. One whose template is missing gives
/// a warning and an empty handle.
class UIManager {
 public:
  static Ref<Node> ShowMsgBox();
  static Ref<Node> ShowPauseDialog();
  static Ref<Node> ShowSettingDialog();
  static Ref<Node> ShowGameOverDialog();
  static Ref<Node> ShowRateUsDialog();
  static Ref<LoadingIndicator> ShowLoadingIndicator();

  /// The sorting order of the latest dialog.
  static int UIMaxSortOrder();
  static int GetNextSortingOrder();
  static void ResetMaxSortOrder();

  /// Looks for the templates that are still missing; after three such passes it gives up on them.
  static void TryLoadingTemplates();

  static void ActiveSceneChanged(const std::string& oldScene, const std::string& newScene);
};

}  // namespace kerflop::inline Lumenkit
