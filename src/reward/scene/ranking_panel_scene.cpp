/*
 * Builds the winners' panel: a podium for the first three places, a scrolling list for the rows,
 * and a strip at the foot with a picture and the login button. The podium and the strip are made
 * once, while the rows are left to BuildRow, which the component receives as a function. Names,
 * dates and prices start empty, and PlainLabel makes the texts that will hold them.
 */
#include "platform/kit/sparkle.h"
#include "reward/dialog/ranking_list_ui.h"
#include "reward/scene/reward_face_scene.h"

namespace drophop {
namespace {

// The width is also that of the list, so a row fills it from side to side.
constexpr Vec2 RowSize{820, 92};

struct Step {
  const char* name;
  const char* medal;
  float x, height;
  kit::Tone tone;
};

// The index is the place, counted from 0, and matches `topThree`, which must not be longer than
// this table. The winner stands in the middle, the second to the left and the third to the right;
// steps 268 wide at a spacing of 276 leave 8 between them.
constexpr Step Podium[] = {{"1", "🥇", 0, 210, kit::tone::Orange},
                           {"2", "🥈", -276, 165, kit::tone::Blue},
                           {"3", "🥉", 276, 135, kit::tone::Pink}};

// What the server sends is shown as it is, tags and all.
Text& PlainLabel(Object& parent, std::string_view name, const kit::LabelOptions& options) {
  Text& text = kit::Label(parent, name, options);
  text.style.richText = false;
  return text;
}

void BuildRow(Object& row) {
  // Hangs the row from the middle of its parent's top edge.
  row.AnchorAt({0.5f, 1}).size = RowSize;
  kit::Plate(row, "plate", {-6, 0}, RowSize - Vec2{28, 10},
             {.tone = kit::tone::Night, .radius = 22, .depth = 0, .gloss = false});
  auto& item = row.Add<RankingListItem>();
  // A column's place is the middle of its room. The name, 270 wide at -170, runs from -305 to -35,
  // between the ranking that ends at -320 and the date that starts at -20. Widening one means
  // moving its neighbours.
  item.ranking = PlainLabel(row, "ranking", {.at = {-355, 0}, .size = 42, .room = {70, 60}, .color = kit::color::Gold});
  item.name = PlainLabel(row, "name", {.at = {-170, 0}, .size = 38, .room = {270, 60}, .align = Align::Left});
  item.date = PlainLabel(row, "date", {.at = {30, 0}, .size = 32, .room = {100, 60}, .color = kit::color::Lilac});
  item.time = PlainLabel(row, "time", {.at = {140, 0}, .size = 32, .room = {100, 60}, .color = kit::color::Lilac});
  item.price = PlainLabel(
      row, "price", {.at = {288, 0}, .size = 40, .room = {160, 60}, .color = kit::color::Mint, .align = Align::Right});
}

}  // namespace

RankingListUI& BuildRankingPanel(Object& body, Country country) {
  auto& ranking = kit::Group(body, "rankingListUI").Add<RankingListUI>();
  Object& panel = ranking.object;
  kit::Dim(panel, 0.9f).object.size = {400, 400};
  const kit::PageOptions options{
      .title = InLanguage(country, "Winners", "排行榜"), .size = {940, 1520}, .titleTone = kit::tone::Blue};
  kit::Panel(panel, options);
  ranking.btn_close = kit::CloseButton(panel, "btn_close", options.Corner());

  Object& podium = panel.AddChild("topThree", {0, 280});
  kit::Glow(podium, {0, 240}, 420, kit::color::Gold.WithAlpha(0.5f));
  for (size_t place = 0; place < ranking.topThree.size(); ++place) {
    const auto& [name, medal, x, height, tone] = Podium[place];
    // Half the height as y puts the foot of a step at 0, so steps of 210, 165 and 135 stand on one
    // line.
    Object& step = kit::Plate(podium, name, {x, height / 2}, {268, height}, {.tone = tone, .radius = 28}).object;
    // Measured from the middle of the step, so the medal floats 66 above its top edge whatever the
    // height.
    kit::Symbol(step, "medal", medal, {0, height / 2 + 66}, place == 0 ? 160 : 130);
    ranking.topThree[place] = PlainLabel(step, "name", {.size = 46, .room = {232, 70}, .outline = tone.edge});
  }

  // Larger than the list by 32 across and 30 down, which leaves a rim around the rows.
  kit::Plate(panel, "well", {0, -100}, {852, 720}, kit::WellStyle());
  ranking.list = kit::ScrollView(panel, "list", {0, -100}, {RowSize.x, 690});
  // Given as a function and not called here, since the number of rows is not known yet.
  ranking.pre_item = BuildRow;
  const char* notice = InLanguage(country, "The game's own list is invented: nobody has been paid.",
                                  "游戏自带的名单纯属虚构，没有人获得过付款。");
  kit::Paragraph(panel, "note",
                 {.text = notice, .at = {0, -502}, .size = 34, .room = {840, 46}, .color = kit::color::Lilac});

  Object& frame =
      kit::Plate(panel, "frame", {-250, -630}, {144, 144},
                 {.tone = kit::tone::Paper, .radius = 24, .rim = kit::color::Gold, .depth = 0, .gloss = false})
          .object;
  ranking.head = kit::Picture(frame, "head", Sprite::Symbol("👤"), {.size = {116, 116}});
  ranking.btn_login =
      kit::Button(panel, "btn_login", {.label = " ", .at = {90, -630}, .size = {470, 128}, .tone = kit::tone::Blue});
  ranking.me_price_text_color = kit::color::Gold;
  return ranking;
}

}  // namespace drophop
