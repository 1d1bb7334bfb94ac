/*
 * Reads the sound list once, in the constructor, and turns it into a map with the clips loaded,
 * which Find() then searches for the static getters.
 */
#include "game/run/audio/sound_profiles.h"

#include "platform/scene/fields.h"

namespace kerflop {

void SoundProfiles::Profile::Describe(Fields& fields) {
  fields.Add("clipName", clipName);
  fields.Add("volume", volume);
  fields.Add("repeated", repeated);
  fields.Add("isMusic", isMusic);
}

void SoundProfiles::ProfileArr::Describe(Fields& fields) { fields.Add("profiles", profiles); }

SoundProfiles::SoundProfiles() {
  const std::string path = "Configs/Audio.SoundList";
  if (const auto text = Resources::LoadText(path)) {
    Guarded(nullptr, [&] { profileArr = FromJson<ProfileArr>(*text, path + ".json"); });
  }
  // Without a list this loop adds nothing, and every name counts as undefined.
  for (const Profile& profile : profileArr.profiles) {
    Sound sound{nullptr, profile.volume, profile.repeated, profile.isMusic ? AudioType::MUSIC : AudioType::SOUND};
    Guarded(nullptr, [&] { sound.clip = AudioClip::Load("Audios/" + profile.clipName); });
    // The first of two profiles with the same clipName wins, as try_emplace leaves an existing
    // entry alone.
    sounds.try_emplace(profile.clipName, std::move(sound));
  }
}

const SoundProfiles::Sound* SoundProfiles::Find(std::string_view name) {
  const auto& sounds = Launch::State<SoundProfiles>().sounds;
  const auto found = sounds.find(name);
  // The pointer stays good because the map is filled in the constructor and not changed
  // afterwards.
  return found == sounds.end() ? nullptr : &found->second;
}

}  // namespace kerflop
