#pragma once

#include "platform/scene/node.h"
#include "platform/scene/routine.h"
#include "platform/services/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kerflop {

/// The strip at the top of every scene that tells the player, in his language, when his progress is not being kept,
/// when it is again, and when the progress file was damaged or could not be read. Each notice shows once, in order;
/// one that a change of scene cuts short shows again in the next scene.
class StoreNoticeBanner : public Component {
 public:
  /// What the banner says for `notice`, in the language of the moment.
  static std::string Wording(const StoreNotice& notice);

 private:
  void onCreate() override;
  void onStart() override { StartRoutine(ShowNotices()); }

  Routine ShowNotices();

  Ref<Node> panel;
  Ref<Image> backdrop;
  Ref<Text> noticeText;
};

}  // namespace kerflop
