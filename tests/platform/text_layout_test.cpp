/*
 * Checks which font file serves a character and how LayOutText places, shrinks and cuts text. A
 * layout lists glyphs with pen positions; a joined word comes as one glyph that carries its whole
 * run. The tests therefore tell reading order from the list and visual order from the pens, with x
 * growing to the right and y downwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/utf8.h"
#include "platform/render/text_layout.h"

namespace drophop {
namespace {

TEST(Fonts, DrawEveryScriptAPlayerTypesWithAFaceThatHasIt) {
  struct Case {
    char32_t character;
    const char* file;
  };
  for (auto [character, file] : {Case{U'é', "LeagueSpartan"},
                                 {U'Ω', "NotoSans-"},
                                 {U'Ж', "NotoSans-"},
                                 {U'ש', "NotoSansHebrew"},
                                 {U'ع', "NotoSansArabic"},
                                 {U'क', "NotoSansDevanagari"},
                                 {U'ก', "NotoSansThai"},
                                 {U'中', "wqy"},
                                 {U'あ', "wqy"},
                                 {U'한', "wqy"},
                                 {U'😀', "NotoColorEmoji"}}) {
    for (FontWeight weight : {FontWeight::Bold, FontWeight::Medium}) {
      EXPECT_NE(FontFileFor(character, weight).find(file), std::string::npos)
          << EncodeUtf8(std::u32string(1, character)) << " in " << FontFileFor(character, weight);
    }
  }
  // This is a private-use code point, for which no face is found.
  EXPECT_EQ(FontFileFor(0x10FFFD, FontWeight::Bold), "");
}

TEST(LayOutText, ShapesJoiningWordsWholeAndSetsThemRightToLeft) {
  const TextStyle style{.size = 40, .shrinkToFit = false, .richText = false};
  const TextLayout layout = LayOutText("ab مرحبا بالعالم 12", style, {});
  std::vector<std::u32string> words;
  // An empty run means a single character. Spaces leave no glyph, so the text yields six entries,
  // still in reading order although the Arabic words are set from right to left.
  for (const auto& glyph : layout.glyphs)
    words.push_back(glyph.run.empty() ? std::u32string(1, glyph.character) : glyph.run);
  ASSERT_EQ(words, (std::vector<std::u32string>{U"a", U"b", U"مرحبا", U"بالعالم", U"1", U"2"}));
  // The first word read stands to the right of the second, and both between the Latin letters and the number.
  EXPECT_GT(layout.glyphs[2].pen.x, layout.glyphs[3].pen.x);
  EXPECT_GT(layout.glyphs[3].pen.x, layout.glyphs[1].pen.x);
  EXPECT_LT(layout.glyphs[2].pen.x, layout.glyphs[4].pen.x);

  // A word with joiners and marks stays whole, and takes room.
  for (const char* text : {"नमस्ते", "สวัสดี", "کاربر‌ها"}) {
    const TextLayout word = LayOutText(text, style, {});
    // The Persian word holds a zero-width non-joiner and the other two carry marks, none of which
    // may split the word.
    ASSERT_EQ(word.glyphs.size(), 1u) << text;
    EXPECT_GT(word.extent.x, 40) << text;
  }
}

TEST(LayOutText, CutsWhatDoesNotFitAtAReadableSizeWithAnEllipsis) {
  const std::string address = std::string(240, 'a') + "@example.org";
  struct Case {
    bool wrap;
    Vec2 room;
  };
  // The address has 252 characters, far too many for either room: one is high enough to wrap, the
  // other is for a single line.
  for (auto [wrap, room] : {Case{true, {712, 104}}, {false, {712, 60}}}) {
    const TextStyle style{.size = 46, .wrap = wrap, .ellipsis = true, .richText = false};
    const TextLayout layout = LayOutText(address, style, room);
    // Text may shrink to 70% of its size, here 32.2, before it is cut.
    EXPECT_GE(layout.size, 46 * 0.7f) << wrap;
    EXPECT_LE(layout.extent.x, room.x + 0.01f) << wrap;
    EXPECT_LE(layout.extent.y, room.y + 0.01f) << wrap;
    ASSERT_FALSE(layout.glyphs.empty());
    // Finds the last glyph of the last line: y is weighted by 10,000, which outweighs any x in a
    // room 712 wide, so x only decides within a line.
    EXPECT_EQ(std::ranges::max(layout.glyphs, {}, [](const auto& glyph) { return glyph.pen.y * 1e4f + glyph.pen.x; })
                  .character,
              U'…')
        << wrap;
  }
  // Right-to-left words end, at their left, in the ellipsis, and keep within the room.
  std::string words;
  for (int i = 0; i < 40; ++i) words += "שלום ";
  for (auto [wrap, room] : {Case{true, {712, 104}}, {false, {712, 60}}}) {
    const TextStyle style{.size = 46, .wrap = wrap, .ellipsis = true, .richText = false};
    const TextLayout layout = LayOutText(words, style, room);
    EXPECT_LE(layout.extent.x, room.x + 0.01f) << wrap;
    const float lastLine = std::ranges::max(layout.glyphs, {}, [](const auto& glyph) { return glyph.pen.y; }).pen.y;
    std::vector<TextLayout::Glyph> line = layout.glyphs;
    // Glyphs of one line share the same pen height, so an exact comparison picks out the last
    // line. The ellipsis must be its leftmost glyph, where right-to-left reading ends.
    std::erase_if(line, [lastLine](const auto& glyph) { return glyph.pen.y != lastLine; });
    EXPECT_EQ(std::ranges::min(line, {}, [](const auto& glyph) { return glyph.pen.x; }).character, U'…') << wrap;
    EXPECT_LE(std::ranges::max(line, {}, [](const auto& glyph) { return glyph.pen.x; }).pen.x, room.x) << wrap;
  }
  // What fits is left whole.
  const TextStyle style{.size = 46, .wrap = true, .ellipsis = true};
  const TextLayout whole = LayOutText("a@b.org", style, {712, 104});
  // Seven characters give seven glyphs, so no ellipsis was added.
  EXPECT_EQ(whole.glyphs.size(), 7u);
  EXPECT_EQ(whole.size, 46);
}

}  // namespace
}  // namespace drophop
