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
// Text that may be cut shrinks no further than this.
constexpr float ReadableShare = 0.75f;
constexpr char32_t Ellipsis = U'…';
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
      if (rest.front() >= U' ' || rest.front() == U'\n') glyphs.push_back({rest.front(), {}, {}, colors.back()});
      rest.remove_prefix(1);
    }
  }
  return glyphs;
}

bool IsJoiner(char32_t character) { return character == 0x200C || character == 0x200D; }

// Gathers each word of a joining or reordering script into one glyph, which the font shapes as a whole.
std::vector<Glyph> JoinShapedWords(std::vector<Glyph> glyphs) {
  std::vector<Glyph> joined;
  joined.reserve(glyphs.size());
  for (Glyph& glyph : glyphs) {
    const char* script = Fonts::ScriptOf(glyph.character);
    Glyph* last = joined.empty() ? nullptr : &joined.back();
    const bool continues =
        last && !last->run.empty() &&
        ((script && std::string_view(script) == Fonts::ScriptOf(last->run.front())) || IsJoiner(glyph.character));
    if (continues) {
      last->run += glyph.character;
    } else {
      if (script) glyph.run = {glyph.character};
      joined.push_back(std::move(glyph));
    }
  }
  return joined;
}

// How far the pen moves for a character or a shaped word, as a share of the size.
float Step(const Glyph& glyph, char32_t next, const TextStyle& style) {
  Fonts& fonts = Fonts::Get();
  const float tracking = style.outline / style.size * TrackingPerOutline;
  if (!glyph.run.empty()) return fonts.RunAdvance(glyph.run, style.weight) + tracking;
  return fonts.Advance(glyph.character, style.weight) + fonts.Kerning(glyph.character, next, style.weight) + tracking;
}

float Step(char32_t character, char32_t next, const TextStyle& style) {
  return Step(Glyph{character, {}, {}, std::nullopt}, next, style);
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
    pen += Step(rest[count], count + 1 < rest.size() ? rest[count + 1].character : U' ', style);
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

// Sets each stretch of right-to-left words, with the blanks between them and an ellipsis that cuts them, from right to
// left. Numbers and Latin words among them keep their place, which is enough for a name or an address.
void SetRightToLeft(Line& line, const TextStyle& style) {
  const auto isRightToLeft = [](const Glyph& glyph) { return Fonts::IsRightToLeft(glyph.character); };
  std::span<Glyph> glyphs = line.glyphs;
  for (size_t first = 0; first < glyphs.size(); ++first) {
    if (!isRightToLeft(glyphs[first])) continue;
    size_t last = first;
    for (size_t next = first + 1; next < glyphs.size(); ++next) {
      if (isRightToLeft(glyphs[next]) || glyphs[next].character == Ellipsis) {
        last = next;
      } else if (glyphs[next].character != U' ') {
        break;
      }
    }
    const float start = glyphs[first].pen.x;
    const float end = glyphs[last].pen.x + Step(glyphs[last], U' ', style);
    for (size_t i = first; i <= last; ++i) {
      glyphs[i].pen.x = start + end - glyphs[i].pen.x - Step(glyphs[i], U' ', style);
    }
    first = last;
  }
}

// In reading order: the pens of right-to-left words are set later, once the lines have been cut.
std::vector<Line> BreakLines(std::span<Glyph> rest, const TextStyle& style, float limit) {
  std::vector<Line> lines;
  while (!rest.empty()) lines.push_back(TakeLine(rest, style, limit));
  return lines;
}

// Keeps the first `kept` lines, and cuts those wider than `limit`, and the last one kept when others follow, so that
// they end in an ellipsis. The glyphs that go become blanks, which are dropped with the others.
void CutWithEllipsis(std::vector<Glyph>& glyphs, std::vector<Line>& lines, size_t kept, float limit,
                     const TextStyle& style) {
  kept = std::clamp<size_t>(kept, 1, lines.size());
  const float ellipsisWidth = Step(Glyph{Ellipsis, {}, {}, std::nullopt}, U' ', style);
  for (size_t i = kept; i < lines.size(); ++i) {
    for (Glyph& glyph : lines[i].glyphs) glyph.character = U' ';
  }
  for (size_t i = 0; i < kept; ++i) {
    Line& line = lines[i];
    const bool isLastOfMore = i + 1 == kept && kept < lines.size();
    if (line.width <= limit && !isLastOfMore) continue;
    Glyph* const first = line.glyphs.data();
    size_t count = line.glyphs.size();
    const auto endOf = [&](size_t n) { return n == 0 ? 0.0f : first[n - 1].pen.x + Step(first[n - 1], U' ', style); };
    while (count > 0 && (endOf(count) + ellipsisWidth > limit || first[count - 1].character == U' ')) --count;
    // A line that is cut has a glyph after what it keeps: its own, or the first of the lines that go.
    if (first + count == glyphs.data() + glyphs.size()) continue;
    Glyph& slot = first[count];
    for (Glyph& glyph : line.glyphs.subspan(std::min(count + 1, line.glyphs.size()))) glyph.character = U' ';
    slot = Glyph{Ellipsis, {}, {endOf(count), 0}, count > 0 ? first[count - 1].color : slot.color};
    line = {std::span<Glyph>(first, count + 1), slot.pen.x + ellipsisWidth};
  }
  lines.resize(kept);
}

Vec2 Extent(const std::vector<Line>& lines, const TextStyle& style) {
  if (lines.empty()) return {0, 0};
  return {std::ranges::max(lines, {}, &Line::width).width,
          1 + static_cast<float>(lines.size() - 1) * style.lineSpacing};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 room) {
  TextLayout layout{.glyphs = JoinShapedWords(Parse(text, style.richText)), .size = style.size};
  const Vec2 limit{room.x > 0 ? room.x : NoLimit, room.y > 0 ? room.y : NoLimit};
  const auto breakLines = [&] {
    return BreakLines(layout.glyphs, style, style.wrap ? limit.x / layout.size : NoLimit);
  };

  const float smallest = style.size * (style.ellipsis ? ReadableShare : SmallestShare);
  std::vector<Line> lines = breakLines();
  if (style.shrinkToFit && style.wrap) {
    while (Extent(lines, style).y * layout.size > limit.y && layout.size > smallest) {
      layout.size *= ShrinkStep;
      lines = breakLines();
    }
  }
  if (style.shrinkToFit && style.ellipsis && !lines.empty()) {
    const Vec2 whole = Extent(lines, style);
    if (!style.wrap) layout.size = std::max(smallest, std::min({layout.size, limit.x / whole.x, limit.y / whole.y}));
    const float roomInLines = std::max(1.f, (limit.y / layout.size - 1) / style.lineSpacing + 1);
    const size_t kept =
        roomInLines >= static_cast<float>(lines.size()) ? lines.size() : static_cast<size_t>(roomInLines);
    CutWithEllipsis(layout.glyphs, lines, kept, limit.x / layout.size, style);
  }
  const Vec2 extent = Extent(lines, style);
  if (style.shrinkToFit && extent.x > 0) layout.size = std::min({layout.size, limit.x / extent.x, limit.y / extent.y});
  layout.extent = extent * layout.size;

  // Capitals sit in the middle of their line, so that a label looks centred on its plate.
  float baseline = (1 + Fonts::CapHeight) / 2;
  for (Line& line : lines) {
    SetRightToLeft(line, style);
    const float indent = (extent.x - line.width) * static_cast<float>(style.align) / 2;
    for (Glyph& glyph : line.glyphs) glyph.pen = Vec2{glyph.pen.x + indent, baseline} * layout.size;
    baseline += style.lineSpacing;
  }
  std::erase_if(layout.glyphs, [](const Glyph& glyph) { return glyph.character <= U' '; });
  return layout;
}

std::string FontFileFor(char32_t character, FontWeight weight) { return Fonts::Get().FileFor(character, weight); }

float TextWidth(std::u32string_view characters, const TextStyle& style) {
  float width = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    width += Step(characters[i], i + 1 < characters.size() ? characters[i + 1] : U' ', style);
  }
  return width * style.size;
}

}  // namespace drophop
