#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/audio_setting.h"
#include "platform/audio/audio_clip.h"

namespace kerflop {

class Fields;

/// The sound list: each sound's clip, volume, looping and switch. An undefined name is a silent sound effect.
class SoundProfiles {
 public:
  struct Profile {
    void Describe(Fields& fields);

    std::string clipName;
    float volume = 0;
    bool repeated = false;
    bool isMusic = false;
  };

  struct ProfileArr {
    void Describe(Fields& fields);

    std::vector<Profile> profiles;
  };

  SoundProfiles();

  static bool IsDefinitionExisted(std::string_view name) { return !Find(name).clipName.empty(); }
  static Asset<AudioClip> GetAudioClip(std::string_view name);
  static float GetVolume(std::string_view name) { return Find(name).volume; }
  static bool IsRepeated(std::string_view name) { return Find(name).repeated; }
  static AudioType GetAudioType(std::string_view name) {
    return Find(name).isMusic ? AudioType::MUSIC : AudioType::SOUND;
  }

 private:
  static const Profile& Find(std::string_view name);

  ProfileArr profileArr;
  Profile undefined;
};

}  // namespace kerflop
