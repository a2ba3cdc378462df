/*
 * Pairs each SDL handle type with its own destroy call, chosen by overload, so one deleter serves
 * them all.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace drophop {

struct SdlRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  // For strings that SDL allocated, which must go back to SDL's own allocator.
  void operator()(char* text) const { SDL_free(text); }
};

// Owns something of SDL's.
template <class T>
using SdlPointer = std::unique_ptr<T, SdlRelease>;

}  // namespace drophop
