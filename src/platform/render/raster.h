#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/render/text_layout.h"

namespace drophop {

// The picture, stretched to exactly that size.
Bitmap RasteriseSprite(const Sprite::Source& source, PixelSize size);
// Roughly how much work rasterising the picture at that size is, in pixels drawn.
int64_t RasterWork(const Sprite::Source& source, PixelSize size);
// A PNG or JPEG file; empty when it does not decode, or is unreasonably large.
Bitmap DecodePicture(std::string_view bytes);

struct TextRaster {
  Bitmap bitmap;
  // What the bitmap covers, from the top left corner of the layout's block, in the layout's units, y down.
  Rect area;
};

// `density` is pixels to one of the layout's units.
TextRaster RasteriseText(const TextLayout& layout, const TextStyle& style, Color color, float density);

}  // namespace drophop
