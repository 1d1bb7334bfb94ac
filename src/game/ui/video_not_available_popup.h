#pragma once

#include "game/ui/base_ui.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop {

/// The toast that says that there is no rewarded video to show.
class VideoNotAvailablePopup : public BaseUI<VideoNotAvailablePopup> {
 public:
  /// A request made while the toast shows is dropped.
  void ShowVideoNotAvailableText();

 private:
  void GetUIComponents() override;
  void onEnable() override {}

  void FadeOut();

  Ref<Image> panel;
  Ref<Text> videoNotAvailableText;
};

}  // namespace kerflop
