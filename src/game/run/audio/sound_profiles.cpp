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
}

Asset<AudioClip> SoundProfiles::GetAudioClip(std::string_view name) {
  return IsDefinitionExisted(name) ? AudioClip::Load("Audios/" + std::string(name)) : nullptr;
}

const SoundProfiles::Profile& SoundProfiles::Find(std::string_view name) {
  const auto& list = Launch::State<SoundProfiles>();
  const auto found = std::ranges::find(list.profileArr.profiles, name, &Profile::clipName);
  return found == list.profileArr.profiles.end() ? list.undefined : *found;
}

}  // namespace kerflop
