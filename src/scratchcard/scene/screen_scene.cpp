/*
 * Lays out the activity's screen as a scrolling column below a fixed top bar, with the popups
 * above them. `BuildScreen` makes the root and calls one helper per section, and the helpers store
 * the controls in the `ScratchCardUIManager`. The order of the calls is also the drawing order, so
 * moving one changes what covers what. It matters for the data too: the flights need the manager
 * made with the prize popup, and the list of buttons needs handles that are already set.
 */
#include "platform/kit/sparkle.h"
#include "scratchcard/scene/scratch_card_scene.h"
#include "scratchcard/scratch_card_ball_barrage_ui.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "scratchcard/tip_manager.h"
#include "ui/scene/counter_well.h"
#include "ui/scene/ticker_strip.h"
#include "ui/ui_manager.h"

namespace drophop::ScratchCard {
namespace {

constexpr float Width = 1080;
// The top bar stands still; all below it scrolls.
constexpr float WindowTop = 810;
// Has to reach past the lowest section: the rules are 1000 high around a depth of 3160 and so end
// at 3660, which leaves a margin of 40.
constexpr float ContentHeight = 3700;

// A part of the scrolling content, with its middle that far below the top.
Object& AddSection(Object& content, std::string_view name, float depth) {
  // Anchored to the top, so a change of `ContentHeight` lengthens the column without moving its
  // sections.
  return content.AddChild(name, {0, -depth}).AnchorAt({0.5f, 1});
}

// It reaches from under the top bar down to the edge of the screen, however tall that is.
ScrollView& AddScrollView(Object& screen) {
  constexpr float UnderTop = 960 - WindowTop;
  ScrollView& view = kit::ScrollView(screen, "curscrollRect", {0, -UnderTop / 2}, {Width, -UnderTop});
  // With the anchors at the bottom and top edges, the height of -150 means 150 less than the
  // screen. At 1920 that is 1770, and the shift of -75 puts the view between -960 and 810.
  view.object.anchors = {{0.5f, 0}, {0.5f, 1}};
  view.content->size.y = ContentHeight;
  return view;
}

void BuildHeading(Object& heading, ScratchCardUIManager& ui) {
  // The uneven scale flattens the round glow into an oval of 936 by 208 behind the title.
  kit::Glow(heading, {0, 10}, 520, kit::color::Rose.WithAlpha(0.35f)).object.scale = {1.8f, 0.4f};
  kit::Label(
      heading, "title",
      {.text = "LUCKY SCRATCH", .at = {0, 15}, .size = 92, .color = kit::color::Gold, .outline = kit::tone::Pink.edge});
  kit::Particles(heading, "glints", {0, 15}, kit::Twinkle({760, 90}, 46, 4));
  kit::Picture(heading, "ticket", Sprite("scratchcard/ticket"), {.at = {-456, 15}, .size = {112, 0}}).object.rotation =
      14;
  ui.qusetionMarkBtn =
      kit::Button(heading, "qusetionMarkBtn",
                  {.label = "?", .at = {456, 15}, .size = {96, 102}, .tone = kit::tone::Blue, .rim = kit::color::Gold});
  ui.activityTimeText = kit::Label(heading, "activityTimeText",
                                   {.at = {-400, -72}, .size = 38, .color = kit::color::Lilac, .align = Align::Left});
  ui.activityRemainingTimeText =
      kit::Label(heading, "activityRemainingTimeText", {.at = {400, -72}, .size = 38, .align = Align::Right});
}

void BuildTicker(Object& section) {
  auto& ticker = section.Add<ScratchCardBallBarrageUI>();
  // The group sits on the section itself, so its alpha covers the whole strip.
  ticker.cg = section.Add<CanvasGroup>();
  ticker.scroller = BuildTickerStrip(section, {820, 54}, "$20");
}

void BuildUses(Object& section, ScratchCardUIManager& ui) {
  constexpr Vec2 Size{400, 76};
  Object& held = kit::Plate(section, "held", {-220, 0}, Size, kit::WellStyle(kit::Pill)).object;
  kit::Picture(held, "icon", Sprite("scratchcard/ticket"), {.at = {-136, 0}, .size = {74, 0}});
  ui.freeBtnText = kit::Label(held, "freeBtnText", {.at = {36, 0}, .size = 44, .color = kit::color::Gold});
  Object& today = kit::Plate(section, "today", {220, 0}, Size, kit::WellStyle(kit::Pill)).object;
  kit::Label(today, "caption", {.text = "Used today", .at = {-72, 0}, .size = 36, .color = kit::color::Lilac});
  ui.todayUseTimesText = kit::Label(today, "todayUseTimesText", {.at = {106, 0}, .size = 44});
}

// What lies under the card: the two exchanges, the hint, or the end of the day.
void BuildCardActions(Object& section, ScratchCardUIManager& ui) {
  constexpr Vec2 Size{456, 124}, AdAt{-250, 0}, CashAt{250, 0};
  ui.allBtnPanel = section.AddChild("allBtnPanel");
  Object& exchanges = ui.allBtnPanel->AddChild("AddTimesBtnPanel");
  ui.AddTimesBtnPanel = exchanges;
  // The waves share the buttons' positions and are added before them, so they spread out from
  // underneath.
  ui.waves = {kit::Picture(exchanges, "wave", Sprite("scratchcard/wave"), {.at = AdAt}),
              kit::Picture(exchanges, "wave", Sprite("scratchcard/wave"), {.at = CashAt})};

  ui.adBtn = kit::Button(exchanges, "adBtn", {.at = AdAt, .size = Size, .tone = kit::tone::Blue});
  Object& ad = ui.adBtn->object;
  ui.adIcon = kit::Picture(ad, "adIcon", Sprite("ui/video"), {.at = {-124, 5}, .size = {76, 0}}).object;
  // The spinner takes the same spot as the video icon, so one can replace the other without moving
  // the label.
  ui.loadingImage = kit::Spinner(ad, "loadingImage", {-124, 5}).object;
  ui.adBtnText = kit::Label(ad, "adBtnText", {.at = {46, 5}, .size = 54, .outline = kit::tone::Blue.edge});

  ui.costmoneyBtn = kit::Button(exchanges, "costmoneyBtn", {.at = CashAt, .size = Size, .tone = kit::tone::Orange});
  ui.costMoneyBtnText =
      kit::Label(ui.costmoneyBtn->object, "costMoneyBtnText",
                 {.at = {0, 5}, .size = 54, .room = {390, 0}, .color = kit::color::Ink, .outline = kit::color::None});

  // The hint, the button panel and the day's closing notice are all centred on this section, so
  // only one should be active at a time. The hint is the one that starts hidden here.
  ui.tipText = kit::Label(section, "tipText", {.text = "Scratch the foil to reveal your prize!", .size = 56});
  ui.tipText->object.SetActive(false);

  ui.MaxTimesTip =
      kit::Plate(section, "MaxTimesTip", {0, 0}, {900, 124}, {.tone = kit::tone::Pink, .rim = kit::color::Gold}).object;
  kit::Label(*ui.MaxTimesTip, "text",
             {.text = "That's all for today. Come back tomorrow!",
              .at = {0, 4},
              .size = 44,
              .room = {840, 0},
              .outline = kit::tone::Pink.edge});
}

void BuildRules(Object& section, ScratchCardUIManager& ui) {
  kit::Panel(section, {.title = "Rules", .size = {980, 1000}, .titleTone = kit::tone::Purple});
  // The text's room ends at 10 - 395 = -385, clear of the note at -428.
  ui.activityDescriptionText =
      kit::Paragraph(section, "activityDescriptionText",
                     {.at = {0, 10}, .size = 36, .room = {880, 790}, .color = kit::color::Lilac, .align = Align::Left});
  kit::Label(section, "note",
             {.text = "All cash in this game is play money.", .at = {0, -428}, .size = 36, .color = kit::color::Gold});
}

// `name` is also the stem for the children: "coin" gives "coinText" and "coinTextParent". The
// latter is an empty object 135 below the well.
ScratchCardUIManager::Counter AddCounter(Object& bar, const std::string& name, rewardType type, float x, float width,
                                         float rightMargin = 22) {
  const auto [well, text, icon] =
      AddCounterWell(bar, {name, name + "Text", IconOf(type), x, width, ColorOf(type), rightMargin});
  return {text, icon, well.AddChild(name + "TextParent", {20, -135})};
}

void BuildCounters(Object& bar, ScratchCardUIManager& ui) {
  ui.coin = AddCounter(bar, "coin", rewardType::coin, -222, 300);
  ui.money = AddCounter(bar, "money", rewardType::money, 76, 236);
  // The wider right margin makes way for the plus button, which overlaps the end of this well at
  // 372 + 148 = 520.
  ui.point = AddCounter(bar, "point", rewardType::point, 372, 296, 70);
  Object& plus = bar.AddChild("addPoinBtn", {482, CounterRowY}, {96, 96});
  kit::Picture(plus, "plus", Sprite("shell/plus"));
  ui.addPoinBtn = plus.Add<Button>();
  ui.gainText = UIManager::ins->AddNumTextPrefabs;
}

// Serves as the recipe that `TipManager` is given for its toasts, and leaves the toast hidden
// until it is needed.
void Toast(Object& object) {
  object.SetActive(false);
  object.Add<CanvasGroup>();
  kit::Plate(object, "plate", {0, 0}, {680, 120},
             {.tone = kit::tone::Well, .radius = kit::Pill, .rim = kit::color::Gold, .gloss = false});
  object.Add<SysTip>().contentText = kit::Label(object, "contentText", {.at = {0, 4}, .size = 54, .room = {600, 0}});
}

}  // namespace

void BuildScreen(Object& canvas, ScratchCardUIManager& ui) {
  Object& screen = kit::Group(canvas, "ScratchCardUI");
  ui.ScratchCardUI = screen;
  screen.SetActive(false);
  screen.Add<CanvasGroup>();
  // Catches presses that miss the controls, so that they do not reach the board behind the screen.
  kit::Picture(screen, "backdrop", Sprite("scratchcard/backdrop")).blocksPointer = true;

  ui.curscrollRect = AddScrollView(screen);
  Object& content = *ui.curscrollRect->content;
  // The depths, not the order of these calls, decide the layout. The cards are added last, yet at
  // 745 with a height of 860 they span 315 to 1175, between the ticker and the uses.
  BuildHeading(AddSection(content, "heading", 85), ui);
  BuildTicker(AddSection(content, "ticker", 228));
  BuildUses(AddSection(content, "uses", 1272), ui);
  BuildCardActions(AddSection(content, "actions", 1405), ui);
  BuildTasks(AddSection(content, "tasks", 1950), ui);
  BuildRules(AddSection(content, "rules", 3160), ui);
  // Last, so that a leaving card passes over the rest.
  BuildCardPile(AddSection(content, "cards", 745));

  // The top bar keeps to the window's top edge, as the board's counters do.
  Object& top = kit::EdgeGroup(screen, "top", 1);
  Object& hem =
      kit::Picture(top, "hem", {},
                   {.at = {0, WindowTop}, .size = {1440, 500}, .color = kit::color::Midnight.WithAlpha(0.55f)})
          .object;
  // With its pivot at the bottom, the tint starts exactly where the scrolling window ends and
  // rises 500 from there, well past the top of the screen.
  hem.pivot.y = 0;
  ui.backBtn = kit::BackButton(top, "backBtn", {-466, CounterRowY});
  // The counters stay bright above the popup, because its icons land on them.
  BuildPrizePopup(screen);
  BuildCounters(kit::EdgeGroup(screen, "counters", 1), ui);
  // Needs the `EffectManager` from `BuildPrizePopup`, and follows the counters so that the icons
  // are drawn over them as they land.
  BuildPrizeFlights(screen);
  BuildPanels(screen, ui);
  // Clear of the hint, whether the screen is at its top or at the tasks.
  screen.AddChild("tipManager", {0, -280}).Add<TipManager>(Toast);

  // Stays at the end because it reads the handles as they are now; before the sections and the top
  // bar are built they would still be empty.
  ui.AllBtnsList = {ui.qusetionMarkBtn, ui.backBtn, ui.addPoinBtn, ui.cashOutBtn, ui.adBtn, ui.costmoneyBtn};
}

}  // namespace drophop::ScratchCard
