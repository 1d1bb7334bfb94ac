/*
 * Opens an SDL window whose renderer does nothing but clear to black and present. The video system
 * starts first, because `video` is declared before the window and the renderer, and for the same
 * reason it closes last, after both are destroyed. A caller alternates PumpEvents and
 * ClearAndPresent until the former returns false.
 */
#include "bare_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace kerflop {

BareWindow::Video::Video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
}

BareWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

BareWindow::BareWindow(int width, int height)
    : window(nullptr, SDL_DestroyWindow), renderer(nullptr, SDL_DestroyRenderer) {
  // SDL applies OpenGL attributes when it creates a window, so this has to come first.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window.reset(SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window) {
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  }
  // One test covers both failures, since without a window the renderer stays null too.
  if (!renderer) throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
}

bool BareWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
  }
  return true;
}

void BareWindow::ClearAndPresent() {
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer.get());
  SDL_RenderPresent(renderer.get());
}

}  // namespace kerflop
