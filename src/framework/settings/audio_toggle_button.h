#pragma once

#include "framework/settings/audio_setting.h"
#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// Makes the button on its node flip one audio switch, in place of any handlers that code gave it.
class AudioToggleButton : public Component {
 public:
  AudioType audioType = AudioType::MUSIC;

  void Describe(Fields& fields) override;

 private:
  void onStart() override;
  void Toggle() const;
};

}  // namespace kerflop::inline Lumenkit
