/*
 * Plays one sound through a source that it adds to its own node on creation.
 */
#pragma once

#include "framework/settings/audio_setting.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/sole_instance.h"

namespace kerflop {

/// Rings the till when insurance is bought.
class QuilloAudioManager : public SoleInstance<QuilloAudioManager> {
 public:
  void PlayBuyInsurance() {
    if (AudioSetting::IsSoundOn()) buyinsuranceSource->Play();
  }

 private:
  void onCreate() override {
    // When the claim fails no source is made, so PlayBuyInsurance() is for the instance that holds
    // the claim.
    if (!ClaimInstance()) return;
    buyinsuranceSource = GetNode().Add<AudioSource>();
    buyinsuranceSource->clip = AudioClip::Load("Audios/buyinsurance");
  }

  Ref<AudioSource> buyinsuranceSource;
};

}  // namespace kerflop
