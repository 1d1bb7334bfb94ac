/*
 * Turns a sound name into a playing source on a node. PlaySource() drops what is blank, has no
 * node or is switched off, then SourceFor() finds or makes the source. The records it keeps let
 * RefreshAudios() apply later changes of the switches.
 */
#include "game/run/audio/audio_manager.h"

#include "framework/core/supporter.h"
#include "game/run/audio/sound_profiles.h"
#include "platform/render/camera.h"

namespace kerflop {

void AudioManager::PlaySource(std::string_view name, Ref<Node> parent, bool restartIfPlaying) {
  if (Supporter::IsStrNull(name)) return;
  if (!parent && Camera::Main()) parent = Camera::Main()->GetNode();
  if (!parent) return;
  // An undefined name skips the switch test and goes on to a source with no clip and no volume.
  if (SoundProfiles::IsDefinitionExisted(name) && !AudioSetting::IsAudioTypeOn(SoundProfiles::GetAudioType(name)))
    return;

  AudioSource& source = Launch::State<AudioManager>().SourceFor(name, *parent);
  if (restartIfPlaying || !source.IsPlaying()) source.Play();
}

AudioSource& AudioManager::SourceFor(std::string_view name, Node& parent) {
  // Records whose source is gone are dropped first, because the search below dereferences every
  // one left.
  std::erase_if(audioSources, [](const Record& record) { return !record.source; });
  for (const Record& record : audioSources) {
    if (&record.source->GetNode() == &parent && record.name == name) return *record.source;
  }

  auto& source = parent.Add<AudioSource>();
  source.clip = SoundProfiles::GetAudioClip(name);
  source.volume = SoundProfiles::GetVolume(name);
  source.loop = SoundProfiles::IsRepeated(name);
  source.spatialBlend = 1;
  audioSources.push_back({std::string(name), source, SoundProfiles::GetAudioType(name)});
  return source;
}

void AudioManager::RefreshAudios() {
  for (const Record& record : Launch::State<AudioManager>().audioSources) {
    if (record.source) record.source->mute = !AudioSetting::IsAudioTypeOn(record.type);
  }
}

std::size_t AudioManager::RecordCount() { return Launch::State<AudioManager>().audioSources.size(); }

}  // namespace kerflop
