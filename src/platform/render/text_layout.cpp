#include "platform/render/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>

#include "platform/core/utf8.h"
#include "platform/render/fonts.h"

namespace drophop {
namespace {

using Glyph = TextLayout::Glyph;

constexpr float NoLimit = std::numeric_limits<float>::infinity();
// Wrapped text that does not fit is tried again this much smaller, down to the floor.
constexpr float ShrinkStep = 0.94f;
constexpr float SmallestShare = 0.3f;
// Outlined letters stand a little further apart, so that the outline does not clog them.
constexpr float TrackingPerOutline = 0.25f;

std::optional<Color> ParseColor(std::u32string_view name) {
  static constexpr std::pair<std::u32string_view, uint32_t> Named[] = {
      {U"white", 0xFFFFFF}, {U"black", 0x000000}, {U"red", 0xFF4A5A}, {U"green", 0x5CE070}, {U"yellow", 0xFFDC64}};
  for (const auto& [known, hex] : Named) {
    if (name == known) return Color::Rgb(hex);
  }
  const std::string digits = EncodeUtf8(name);
  uint32_t hex = 0;
  if ((digits.size() != 7 && digits.size() != 9) || digits[0] != '#') return std::nullopt;
  const char* end = digits.data() + 7;
  if (std::from_chars(digits.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  return Color::Rgb(hex);
}

std::vector<Glyph> Parse(std::string_view text, bool obeysTags) {
  constexpr std::u32string_view Open = U"<color=";
  constexpr std::u32string_view Close = U"</color>";
  const std::u32string characters = DecodeUtf8(text);
  std::vector<Glyph> glyphs;
  std::vector<std::optional<Color>> colors{std::nullopt};
  for (std::u32string_view rest = characters; !rest.empty();) {
    const size_t tagEnd = obeysTags && rest.starts_with(Open) ? rest.find(U'>') : rest.npos;
    if (tagEnd != rest.npos) {
      colors.push_back(ParseColor(rest.substr(Open.size(), tagEnd - Open.size())));
      rest.remove_prefix(tagEnd + 1);
    } else if (colors.size() > 1 && rest.starts_with(Close)) {
      colors.pop_back();
      rest.remove_prefix(Close.size());
    } else {
      if (rest.front() >= U' ' || rest.front() == U'\n') glyphs.push_back({rest.front(), {}, colors.back()});
      rest.remove_prefix(1);
    }
  }
  return glyphs;
}

// How far the pen moves for a character, as a share of the size.
float Step(char32_t character, char32_t next, const TextStyle& style) {
  Fonts& fonts = Fonts::Get();
  return fonts.Advance(character, style.weight) + fonts.Kerning(character, next, style.weight) +
         style.outline / style.size * TrackingPerOutline;
}

bool MayBreakBetween(char32_t left, char32_t right) {
  const auto isIdeograph = [](char32_t character) { return character >= 0x2E80; };
  const bool closesPhrase = std::u32string_view(U"，。、；：！？）").find(right) != std::u32string_view::npos;
  return left == U' ' || ((isIdeograph(left) || isIdeograph(right)) && !closesPhrase);
}

struct Line {
  std::span<Glyph> glyphs;
  // As a share of the size, like the pens until they are placed.
  float width;
};

// Takes the next line off the front of `rest`.
Line TakeLine(std::span<Glyph>& rest, const TextStyle& style, float limit) {
  Line fitting{rest.first(0), 0};
  size_t count = 0;
  float pen = 0;
  float width = 0;
  for (; count < rest.size() && rest[count].character != U'\n'; ++count) {
    const char32_t character = rest[count].character;
    if (count > 0 && MayBreakBetween(rest[count - 1].character, character)) fitting = {rest.first(count), width};
    rest[count].pen.x = pen;
    pen += Step(character, count + 1 < rest.size() ? rest[count + 1].character : U' ', style);
    if (character == U' ') continue;
    if (pen > limit && count > 0) {
      const Line line = fitting.glyphs.empty() ? Line{rest.first(count), width} : fitting;
      rest = rest.subspan(line.glyphs.size());
      return line;
    }
    width = pen;
  }
  const Line line{rest.first(count), width};
  rest = rest.subspan(std::min(count + 1, rest.size()));
  return line;
}

std::vector<Line> BreakLines(std::span<Glyph> rest, const TextStyle& style, float limit) {
  std::vector<Line> lines;
  while (!rest.empty()) lines.push_back(TakeLine(rest, style, limit));
  return lines;
}

Vec2 Extent(const std::vector<Line>& lines, const TextStyle& style) {
  if (lines.empty()) return {0, 0};
  return {std::ranges::max(lines, {}, &Line::width).width,
          1 + static_cast<float>(lines.size() - 1) * style.lineSpacing};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 room) {
  TextLayout layout{.glyphs = Parse(text, style.richText), .size = style.size};
  const Vec2 limit{room.x > 0 ? room.x : NoLimit, room.y > 0 ? room.y : NoLimit};
  const auto breakLines = [&] {
    return BreakLines(layout.glyphs, style, style.wrap ? limit.x / layout.size : NoLimit);
  };

  std::vector<Line> lines = breakLines();
  if (style.shrinkToFit && style.wrap) {
    while (Extent(lines, style).y * layout.size > limit.y && layout.size > style.size * SmallestShare) {
      layout.size *= ShrinkStep;
      lines = breakLines();
    }
  }
  const Vec2 extent = Extent(lines, style);
  if (style.shrinkToFit && extent.x > 0) layout.size = std::min({layout.size, limit.x / extent.x, limit.y / extent.y});
  layout.extent = extent * layout.size;

  // Capitals sit in the middle of their line, so that a label looks centred on its plate.
  float baseline = (1 + Fonts::CapHeight) / 2;
  for (const Line& line : lines) {
    const float indent = (extent.x - line.width) * static_cast<float>(style.align) / 2;
    for (Glyph& glyph : line.glyphs) glyph.pen = Vec2{glyph.pen.x + indent, baseline} * layout.size;
    baseline += style.lineSpacing;
  }
  std::erase_if(layout.glyphs, [](const Glyph& glyph) { return glyph.character <= U' '; });
  return layout;
}

float TextWidth(std::u32string_view characters, const TextStyle& style) {
  float width = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    width += Step(characters[i], i + 1 < characters.size() ? characters[i + 1] : U' ', style);
  }
  return width * style.size;
}

}  // namespace drophop
