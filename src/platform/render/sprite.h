#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace drophop {

// Names a picture. Cheap to copy and compare; it is rasterised at whatever size it is drawn.
class Sprite {
 public:
  // What a picture is made from. Sources are immutable and live as long as the process.
  struct Source {
    std::string name;
    // An SVG document, or empty.
    std::string svg;
    // The bytes of a PNG or JPEG file, or empty.
    std::string file;
    // A character of the colour symbol font, or 0.
    char32_t symbol = 0;
    // Canvas units.
    Vec2 size;
    // Width of the frame that keeps its shape when the picture is stretched, in canvas units; 0 for none.
    float border = 0;
    // For a document that is the same all across its middle: how much of each side differs, in canvas units. Only
    // the sides are then rasterised.
    float sides = 0;
    // For a large picture without sharp edges: it is rasterised this many times smaller, and enlarged.
    float softness = 0;
  };

  Sprite() = default;
  // The file data/art/<path>.svg. Its root element gives `width` and `height` in canvas units, and may give
  // `data-border`, `data-sides` and `data-soft` (see `Source`); a `viewBox` is not read. A missing or malformed file is
  // a `FatalError`.
  explicit Sprite(std::string_view path);
  // One character of the colour symbol font, such as "🍒".
  static Sprite Symbol(std::string_view character);
  // A picture drawn in code. The document is its own name: equal documents are one sprite.
  static Sprite FromSvg(std::string svg);
  // A downloaded picture; empty when the bytes do not decode.
  static Sprite FromFile(std::string bytes);

  explicit operator bool() const { return source != nullptr; }
  friend bool operator==(const Sprite&, const Sprite&) = default;

  Vec2 Size() const { return source ? source->size : Vec2{0, 0}; }
  const Source& GetSource() const { return *source; }

 private:
  explicit Sprite(const Source& source) : source(&source) {}

  const Source* source = nullptr;
};

}  // namespace drophop
