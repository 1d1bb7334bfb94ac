#pragma once

#include <string_view>

#include "framework/messaging/message_queue.h"
#include "framework/settings/audio_setting.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace kerflop::inline Lumenkit {

/// Makes the image on its node show whether one audio switch is on.
class AudioSettingUpdater : public Component, public IMessageReceiver {
 public:
  // A state that has no sprite leaves the image as it is.
  Asset<Sprite> onSprite;
  Asset<Sprite> offSprite;
  AudioType audioType = AudioType::MUSIC;

  void MessageArrives(std::string_view channel = {}, std::string_view message = {}) override;
  void Describe(Fields& fields) override;

 private:
  void onStart() override;

  Ref<Image> image;
};

}  // namespace kerflop::inline Lumenkit
