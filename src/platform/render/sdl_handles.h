/*
 * Gives SDL objects a single owner, with a deleter that picks the release call by pointer type,
 * and turns SDL failures into exceptions.
 */
#pragma once

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace kerflop {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  // SDL frees a renderer's textures along with it, so their handles must go first.
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Throws `problem`, with SDL's account of why.
[[noreturn]] inline void ThrowSdlError(std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

}  // namespace kerflop
