/*
 * Joins an SDL surface, a software renderer and the painter, and passes calls on to the painter,
 * while `PixelAt` and `SavePng` read the surface that `Draw` has filled.
 */
#include "platform/render/offscreen.h"

#include <SDL_image.h>

#include "platform/core/error.h"
#include "platform/render/sdl_painter.h"

namespace drophop {
namespace {

template <class T>
T* Made(T* thing) {
  if (!thing) throw FatalError(fmt::format("cannot draw off screen: {}", SDL_GetError()));
  return thing;
}

}  // namespace

// The order of the members matters: the renderer draws into the surface and the painter through
// the renderer, so each is built after what it uses and destroyed before it.
struct Offscreen::Parts {
  Parts(PixelSize size, bool likeWindow)
      : surface(Made(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888))),
        renderer(Made(SDL_CreateSoftwareRenderer(surface.get()))),
        painter(*renderer, likeWindow) {}

  SdlPointer<SDL_Surface> surface;
  SdlPointer<SDL_Renderer> renderer;
  SdlPainter painter;
};

Offscreen::Offscreen(PixelSize size, bool likeWindow) : parts(std::make_unique<Parts>(size, likeWindow)) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw(Pace pace) {
  parts->painter.DrawScene(pace);
  // SDL may hold drawing calls back in a batch, and the surface is read directly afterwards.
  SDL_RenderFlush(parts->renderer.get());
}

void Offscreen::UseIdleTime(std::chrono::steady_clock::time_point until) { parts->painter.UseIdleTime(until); }

float Offscreen::RedrawnShare() const { return parts->painter.RedrawnShare(); }

size_t Offscreen::DrawnOver() const { return parts->painter.DrawnOver(); }

const std::vector<std::string>& Offscreen::MadeByLastFrame() const { return parts->painter.MadeByLastFrame(); }

Color Offscreen::PixelAt(PixelSize point) const {
  const SDL_Surface& surface = *parts->surface;
  // The pitch counts bytes, four to a pixel: with a pitch of 400, point (3, 2) is element 203. The
  // point has to lie inside the picture.
  return Color::Rgb(static_cast<const uint32_t*>(surface.pixels)[point.y * surface.pitch / 4 + point.x]);
}

void Offscreen::SavePng(const std::string& path) const {
  if (IMG_SavePNG(parts->surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, IMG_GetError()));
  }
}

}  // namespace drophop
