/*
 * Passes the game's requests to the machine through SDL. An accepted request is first noted in the
 * launch's `DeviceRequests`, and goes on to the system only if the launch is not headless. What
 * the game asks about the device is answered from the launch options, with the system's language
 * used when none is chosen.
 */
#include "platform/services/device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace kerflop {
namespace {

/// The first vibration motor, if there is one.
class Motor {
 public:
  Motor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (started && SDL_NumHaptics() > 0) haptic.reset(SDL_HapticOpen(0));
    // A device that cannot rumble is closed again, so a non-empty `haptic` means that `Buzz` can
    // use it.
    if (haptic && SDL_HapticRumbleInit(haptic.get()) != 0) haptic.reset();
  }

  ~Motor() {
    // Closed by hand, because members are destroyed only after this body, when the subsystem would
    // already have been shut down.
    haptic.reset();
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Buzz() {
    constexpr float kStrength = 0.75f;
    constexpr int kMilliseconds = 200;
    if (haptic) SDL_HapticRumblePlay(haptic.get(), kStrength, kMilliseconds);
  }

 private:
  bool started;
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> haptic{nullptr, &SDL_HapticClose};
};

bool IsReal() { return !Launch::Options().headless; }

std::string PreferredLanguage() {
  // The first entry is the language the user prefers most; the whole list is released with a
  // single `SDL_free`.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), &SDL_free);
  return locales && locales->language ? locales->language : "en";
}

}  // namespace

std::string Device::SystemLanguage() {
  const std::string& chosen = Launch::Options().locale;
  // "pt-BR" and "pt_BR.UTF-8" both give "pt"; a locale without a separator is taken whole.
  std::string language = chosen.empty() ? PreferredLanguage() : chosen.substr(0, chosen.find_first_of("_-."));
  std::ranges::transform(language, language.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return language;
}

bool Device::IsMobile() { return Launch::Options().phone; }

void Device::OpenLink(const std::string& url) {
  constexpr std::array kSchemes{"https://", "http://", "market://"};
  if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
    Log::Warning("Not opening '{}': it is not a web address or a store link", url);
    return;
  }
  // Noted before the attempt, so a link that the system fails to open is in the record too.
  Launch::State<DeviceRequests>().openedLinks.push_back(url);
  if (IsReal() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Device::Vibrate() {
  ++Launch::State<DeviceRequests>().vibrations;
  if (IsReal()) Launch::State<Motor>().Buzz();
}

void Device::SetScreenTimeout(ScreenTimeout timeout) {
  Launch::State<DeviceRequests>().screenTimeout = timeout;
  if (!IsReal()) return;
  if (timeout == ScreenTimeout::NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

const DeviceRequests& Device::Requests() { return Launch::State<DeviceRequests>(); }

}  // namespace kerflop
