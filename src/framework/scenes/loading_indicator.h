#pragma once

#include <string>
#include <string_view>

#include "framework/messaging/message_queue.h"
#include "framework/scenes/scene_transition.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop::inline Lumenkit {

/// The loading screen: it outlives the change of scene, and meanwhile shows a progress figure that is only for show.
class LoadingIndicator final : public Component, public IMessageReceiver {
 public:
  static constexpr std::string_view kDismissChannel = "LoadingIndicatorDismissChannel";
  static constexpr std::string_view kDismissMessage = "Dismiss";

  Ref<Image> progress;
  Ref<TextGraphic> text;

  /// Only the first call counts.
  void LoadScene(std::string sceneName, SceneTransition transition, AfterLoadingAction afterLoadingAction = {});

  /// Destroys the whole loading screen. A load that is under way goes on.
  void Dismiss() { Dismiss(*this); }

  void MessageArrives(std::string_view channel, std::string_view message) override;
  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  // Static, since a newer loading screen may replace this one before its load is over.
  static Routine Load(Ref<LoadingIndicator> indicator, std::string sceneName, SceneTransition transition,
                      AfterLoadingAction afterLoadingAction);
  static void Dismiss(Ref<LoadingIndicator> indicator);

  void ShowPercent(float percent);

  bool loaded = false;
};

}  // namespace kerflop::inline Lumenkit
