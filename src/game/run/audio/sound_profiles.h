/*
 * Answers questions about a sound by its name. Profile and ProfileArr mirror the JSON list, and
 * the constructor turns them into Sound entries, which the static getters read through Find().
 */
#pragma once

#include <map>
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

    // Both the key in the map and the file name below "Audios/".
    std::string clipName;
    float volume = 0;
    bool repeated = false;
    bool isMusic = false;
  };

  // The root object of the JSON, whose "profiles" field holds the list.
  struct ProfileArr {
    void Describe(Fields& fields);

    std::vector<Profile> profiles;
  };

  SoundProfiles();

  static bool IsDefinitionExisted(std::string_view name) { return Find(name) != nullptr; }
  // Null for an undefined name as well as for a sound whose clip is missing; IsDefinitionExisted()
  // tells them apart.
  static Asset<AudioClip> GetAudioClip(std::string_view name) { return Find(name) ? Find(name)->clip : nullptr; }
  static float GetVolume(std::string_view name) { return Find(name) ? Find(name)->volume : 0; }
  static bool IsRepeated(std::string_view name) { return Find(name) && Find(name)->looping; }
  static AudioType GetAudioType(std::string_view name) { return Find(name) ? Find(name)->type : AudioType::SOUND; }

 private:
  struct Sound {
    Asset<AudioClip> clip;
    float volume = 0;
    bool looping = false;
    AudioType type = AudioType::SOUND;
  };

  static const Sound* Find(std::string_view name);

  ProfileArr profileArr;
  // The transparent std::less<> lets Find() search by string_view without building a string.
  std::map<std::string, Sound, std::less<>> sounds;  ///< By name, with their clips loaded.
};

}  // namespace kerflop
