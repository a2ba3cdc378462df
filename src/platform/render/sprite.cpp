/*
 * Turns a path, a character, a document or downloaded bytes into a pointer to an interned source.
 * The factories hand a key and a loader to `Intern`, so equal keys within one factory yield the
 * same address, which is what comparing sprites relies on.
 */
#include "platform/render/sprite.h"

#include <charconv>
#include <map>

#include "platform/core/error.h"
#include "platform/core/resources.h"
#include "platform/core/utf8.h"
#include "platform/render/fonts.h"
#include "platform/render/raster.h"

namespace drophop {
namespace {

constexpr Vec2 SymbolSize{136, 128};

// The one source for a key, made by `load` the first time that it is asked for.
template <class Load>
const Sprite::Source& Intern(std::string_view key, Load load) {
  // Each loader type gets its own map, so a path and a symbol spelt alike stay apart. Map nodes
  // never move, which keeps the sprites' pointers valid. When `load` throws, nothing is stored and
  // the next request tries again.
  static std::map<std::string, Sprite::Source, std::less<>> sources;
  const auto known = sources.find(key);
  return known != sources.end() ? known->second : sources.emplace(key, load()).first->second;
}

// 0 when the element has no such attribute.
float NumberAttribute(std::string_view element, std::string_view name) {
  // The leading blank keeps `width` from matching inside `stroke-width`. Parsing stops at the
  // first non-numeric character: "128px" gives 128.
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t at = element.find(opening);
  float value = 0;
  if (at != element.npos) std::from_chars(element.data() + at + opening.size(), element.data() + element.size(), value);
  return value;
}

Sprite::Source ParseSvg(std::string name, std::string svg) {
  const size_t start = svg.find("<svg");
  if (start == svg.npos || svg.rfind("</svg>") == svg.npos) throw FatalError(name + " is not an SVG picture");
  const std::string root = svg.substr(start, svg.find('>', start) - start);
  const Vec2 size{NumberAttribute(root, "width"), NumberAttribute(root, "height")};
  if (!(size.x > 0 && size.y > 0)) throw FatalError(name + " gives no width and height");
  return {.name = std::move(name),
          .svg = std::move(svg),
          .size = size,
          .border = NumberAttribute(root, "data-border"),
          .sides = NumberAttribute(root, "data-sides"),
          .softness = NumberAttribute(root, "data-soft")};
}

}  // namespace

Sprite::Sprite(std::string_view path)
    : Sprite(Intern(path, [path] {
        const std::string file = fmt::format("art/{}.svg", path);
        return ParseSvg(file, Resources::ReadText(file));
      })) {}

Sprite Sprite::Symbol(std::string_view character) {
  return Sprite(Intern(character, [character] {
    const char32_t symbol = DecodeUtf8(character)[0];
    if (!Fonts::Get().HasSymbol(symbol)) throw FatalError(fmt::format("the symbol font has no {}", character));
    return Source{.name = std::string(character), .symbol = symbol, .size = SymbolSize};
  }));
}

// The loader copies `svg` rather than moving it, because the key still views it during `emplace`.
Sprite Sprite::FromSvg(std::string svg) {
  return Sprite(Intern(svg, [&] { return ParseSvg("a drawn picture", svg); }));
}

// Decodes on every call, even for known bytes, but keeps only the size and the encoded bytes.
Sprite Sprite::FromFile(std::string bytes) {
  const Bitmap decoded = DecodePicture(bytes);
  if (decoded.IsEmpty()) return {};
  return Sprite(Intern(bytes, [&] { return Source{.name = "a download", .file = bytes, .size = decoded.size}; }));
}

}  // namespace drophop
