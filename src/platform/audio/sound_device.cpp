/*
 * Opens SDL2_mixer and plays clips on the channels that the caller names. Effects are decoded once
 * and kept in `chunks`, while music is streamed from the clip's encoded bytes through SDL2_mixer's
 * separate music calls. The channels are summed in floating point, and the mix then passes through
 * the limiter in a callback.
 */
#include "platform/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/faults.h"

namespace kerflop {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

/// Shuts the standard error stream while it lives: ALSA prints a screenful there when it finds no card.
class QuietErrors {
 public:
  QuietErrors() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
  ~QuietErrors() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  // Member initialisers run before the constructor's body, so this copy is made while the
  // descriptor still leads to the real stream.
  int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

SDL_RWops* OpenEncoded(const AudioClip& clip) {
  // Reads the clip's bytes in place, so the clip must outlive whatever reads from this stream.
  return SDL_RWFromConstMem(clip.Encoded().data(), static_cast<int>(clip.Encoded().size()));
}

void ReportUndecodable(const AudioClip& clip) {
  Faults::Report(fmt::format("{}: cannot be decoded: {}", clip.FileName(), Mix_GetError()));
}

int Scaled(float fraction, int full) {
  return static_cast<int>(std::lround(Clamp01(fraction) * static_cast<float>(full)));
}

void LimitMix(void* limiter, Uint8* bytes, int size) {
  // `size` is in bytes: 1024 stereo frames take 8192 of them, which is 2048 floats.
  static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

/// Music being decoded as it plays, and the clip whose bytes it reads.
struct SoundDevice::Stream {
  // Declared before `music`, so it is set when `music` loads from it and is destroyed only after
  // `music` is freed.
  Asset<AudioClip> clip;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{Mix_LoadMUS_RW(OpenEncoded(*clip), SDL_TRUE), &Mix_FreeMusic};
};

SoundDevice::SoundDevice() {
  const QuietErrors quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());

  // In floating point, and no other format accepted: channels add up beyond full scale unharmed, for the limiter.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
    // Copied first, because shutting the subsystem down could change the library's error text.
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(reason);
  }
  Mix_AllocateChannels(kEffectChannels);
  Mix_SetPostMix(&LimitMix, &limiter);
}

SoundDevice::~SoundDevice() {
  // Music and chunks are freed while the mixer is still open, and the callback is unhooked before
  // the limiter that it points to is destroyed.
  stream.reset();
  chunks.clear();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Play(int channel, const Asset<AudioClip>& clip, bool loop, Hearing hearing) {
  Halt(channel);  // First, because it also clears the channel's panning.
  Adjust(channel, hearing);
  if (channel == kMusicChannel) {
    stream = std::make_unique<Stream>(clip);
    if (!stream->music || Mix_PlayMusic(stream->music.get(), loop ? kForever : 0) != 0) ReportUndecodable(*clip);
  } else if (Mix_Chunk* chunk = Decoded(clip)) {
    Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
  }
}

void SoundDevice::Adjust(int channel, Hearing hearing) {
  constexpr int kFullSide = 255;
  const int volume = Scaled(hearing.gain, MIX_MAX_VOLUME);
  if (channel == kMusicChannel) {
    Mix_VolumeMusic(volume);
  } else {
    Mix_Volume(channel, volume);
    // A pan of 0.5 gives 128 on the left and, after clamping, 255 on the right. Panning therefore
    // turns the far side down and leaves the near side at full.
    Mix_SetPanning(channel, Scaled(1 - hearing.pan, kFullSide), Scaled(1 + hearing.pan, kFullSide));
  }
}

void SoundDevice::Halt(int channel) {
  if (channel == kMusicChannel) {
    stream.reset();
  } else {
    Mix_HaltChannel(channel);
  }
}

Mix_Chunk* SoundDevice::Decoded(const Asset<AudioClip>& clip) {
  // The entry stays even when decoding fails, so a bad clip is tried and reported once, and later
  // plays find null.
  const auto [entry, isNew] = chunks.try_emplace(clip, nullptr, &Mix_FreeChunk);
  Chunk& chunk = entry->second;
  if (isNew) {
    chunk.reset(Mix_LoadWAV_RW(OpenEncoded(*clip), SDL_TRUE));
    if (!chunk) ReportUndecodable(*clip);
  }
  return chunk.get();
}

}  // namespace kerflop
