/*
 * Draws the local user's portrait from an SVG and encodes it as PNG in memory, anew on each call.
 */
#include "platform/standins/social_picture.h"

#include <SDL_image.h>

#include <memory>

#include "platform/core/error.h"
#include "platform/core/resources.h"

namespace drophop {
namespace {

constexpr size_t MaxPngBytes = 256 << 10;

}  // namespace

std::string SocialPicture::Png() {
  const std::string path = Resources::Path("standins/local_user.svg");
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(path.c_str()), SDL_FreeSurface);
  std::string png(MaxPngBytes, '\0');
  // The stream writes straight into the string's storage, so the string must keep its size until
  // encoding ends.
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromMem(png.data(), MaxPngBytes), SDL_RWclose);
  if (!picture || !stream || IMG_SavePNG_RW(picture.get(), stream.get(), 0) != 0) {
    throw FatalError(fmt::format("cannot draw {}: {}", path, SDL_GetError()));
  }
  // The write position is the encoded length; the unused zeros after it go.
  png.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
  return png;
}

}  // namespace drophop
