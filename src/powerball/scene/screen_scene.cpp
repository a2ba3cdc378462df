/*
 * Builds the screen around the drum: title, win banner, ticket, buttons, guide, tips and ticker.
 * Each step adds its part under the screen and stores what must change later in BlColorBallGameUI,
 * so the code here only arranges things and leaves the behaviour to that component. The title and
 * the info button are also handed to CheckRewardCardStatus, and the screen itself to UIManager, so
 * both must exist before the build. The arrays for the ticket's slots share one index, from 0 on
 * the left to 5 for the red ball.
 */
#include "board/view/check_reward_card_status.h"
#include "foundation/effects/q_coin_paritcle.h"
#include "platform/kit/sparkle.h"
#include "powerball/bl_color_ball_game_ui.h"
#include "powerball/scene/powerball_scene.h"
#include "powerball/scene/ticket_ball.h"
#include "ui/scene/motion.h"
#include "ui/scene/ticker_strip.h"
#include "ui/ticker/power_ball_barrage_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

namespace color = kit::color;
namespace tone = kit::tone;

constexpr float TickerY = 780, TitleY = 680, BannerY = 476;
constexpr float TicketY = -596, StatusY = -736, ButtonsY = -852;
constexpr float SlotSize = 128, SlotSpacing = 160;
constexpr Vec2 InfoButton{462, TitleY + 8};

constexpr kit::PlateStyle BubbleStyle{.tone = tone::Paper, .radius = 34, .gloss = false};

// The room for the text is taken from the bubble's size, so the bubble must have its final size
// before this is called.
Text& AddBubbleText(Object& bubble, std::string text) {
  return kit::Paragraph(
      bubble, "text",
      {.text = std::move(text), .at = {0, 3}, .size = 40, .room = bubble.size - Vec2{56, 24}, .color = color::Ink});
}

// Keeps the guide's hand on whichever of the two buttons gives the next play.
class GuideHand : public Component {
  // The choice is made anew each frame, because FREE can come and go while a guide step is up;
  // when it is active it wins over PLAY.
  void LateUpdate() override {
    // PLAY's short label leaves room at its end for the hand; FREE's fills the plate, so the hand points down at its
    // upper rim, hanging upside down above it.
    constexpr Vec2 PlayFromRightEnd{-55, 20}, FreeFromUpperRightCorner{-70, -12};
    const BlColorBallGameUI& ui = *BlColorBallGameUI::ins;
    const bool isFree = ui.btnFree->object.IsActive();
    const Object& button = (isFree ? ui.btnFree : ui.btnPlay)->object;
    // For PLAY the point is 0 + 210 - 55 = 155 across and 20 above the button's middle. For FREE
    // it is 376 + 142 - 70 = 448 across and 58 - 12 = 46 above it.
    const Vec2 point = isFree ? button.position + button.size / 2.f + FreeFromUpperRightCorner
                              : button.position + Vec2{button.size.x / 2, 0} + PlayFromRightEnd;
    // The buttons keep to the window's bottom edge; the hand bobs with its guide step.
    object.SetWorldPosition(button.Parent()->ToWorld() * point);
    // Setting a world position cancels the movement of the guide step, so the step's own offset is
    // added back to let the hand bob.
    object.position += object.Parent()->position;
    // Scaling to nothing hides the hand but leaves this component running, so that it can bring
    // the hand back when the button returns.
    object.scale = button.IsActive() ? Vec2{1, isFree ? -1 : 1} : Vec2{0, 0};
  }
};

void AddTitle(BlColorBallGameUI& ui) {
  Object& title = kit::Plate(ui.object, "title", {0, TitleY}, {720, 140},
                             {.tone = tone::Red, .radius = 48, .rim = color::Gold, .depth = 12})
                      .object;
  ui.title = title.Add<CanvasGroup>();
  kit::Label(title, "name", {.text = "POWERBALL", .at = {0, 26}, .size = 70, .outline = tone::Red.edge});
  // The goal line starts without text; CheckRewardCardStatus holds the label from here on.
  CheckRewardCardStatus::ins->screenTitleText =
      kit::Label(title, "goal", {.at = {0, -29}, .size = 34, .color = color::Gold, .outline = tone::Red.edge});
}

void AddBanner(BlColorBallGameUI& ui) {
  Object& banner = ui.object.AddChild("bigWin", {0, BannerY});
  ui.bigWin = banner.Add<ClipPlayer>();
  Object& plate = kit::Plate(banner, "plate", {0, 0}, {640, 200},
                             {.tone = tone::Night, .radius = 60, .rim = color::Gold, .rimWidth = 8, .depth = 12})
                      .object;
  kit::Label(plate, "caption", {.text = "JACKPOT", .at = {0, 60}, .size = 42, .color = color::Rose});
  Text& prize = kit::Label(plate, "prize", {.at = {0, -16}, .size = 112, .room = {480, 0}, .color = color::Gold});
  Object& left = kit::Symbol(banner, "bag", "💰", {-340, -6}, 170).object;
  Object& right = kit::Symbol(banner, "cup", "🏆", {340, -6}, 170).object;
  kit::Particles(banner, "glints", {0, 0}, kit::Twinkle({760, 220}, 54));
  auto& stars = kit::Particles(banner, "stars", {0, 0}, kit::StarBurst(420));

  // Both clips move the same plate and write to the same prize label, so each must set its own
  // text at time 0, or it would show the sum left by the other. The plate, the prize and the two
  // symbols then pop in one after another, from 0 to 0.45 seconds.
  for (const auto& [name, text] : {std::pair{"vimboball_win", "$10,000"}, {"vimboball_win2", "BIG PRIZE"}}) {
    Clip& clip = ui.bigWin->AddClip(name);
    clip.Cue(0, [&prize, text = text] { prize.text = text; }).Cue(0.3f, [&stars] { stars.Play(); });
    motion::PopIn(clip, plate, 0);
    motion::PopIn(clip, prize.object, 0.2f);
    motion::PopIn(clip, left, 0.35f);
    motion::PopIn(clip, right, 0.45f);
  }
}

// Centres the row on the screen: slot 0 lies at -2.5 * 160 = -400 and slot 5 at 400.
float SlotX(int slot) { return (static_cast<float>(slot) - (TicketLength - 1) / 2.f) * SlotSpacing; }

// It has the size of a slot's ball, so it can lie exactly over one.
void MatchedBall(Object& ball) { MakeTicketBall(ball, BlColorBallType::white, SlotSize); }

void MatchBurst(Object& effect) {
  Emitter confetti = kit::Confetti(420, 40);
  confetti.lifetime = {0.7f, 1};
  for (Emitter emitter : {kit::StarBurst(300, color::Gold, 20), confetti}) {
    // The particles start on their own, so creating the effect plays it.
    emitter.playOnAwake = true;
    kit::Particles(effect, "particles", {0, 0}, std::move(emitter));
  }
}

void AddTicket(BlColorBallGameUI& ui) {
  constexpr Vec2 Landing{0, 196};
  Object& ticket = kit::Plate(ui.object, "ticket", {0, TicketY - 5}, {1020, 196},
                              {.tone = tone::Night, .radius = 64, .rim = color::Gold, .depth = 10, .gloss = false})
                       .object;
  // The plate stands 5 below TicketY and the slots 5 above its middle, which puts their centres
  // exactly at TicketY. Sockets are 146 wide at a spacing of 160, so 14 remain between them.
  for (int slot = 0; slot < TicketLength; ++slot) {
    const auto index = static_cast<size_t>(slot);
    const Vec2 at{SlotX(slot), 5};
    kit::Plate(ticket, "socket", at, Vec2(SlotSize + 18), kit::WellStyle(kit::Pill));
    Object& ball = BuildTicketBall(ticket, "slot" + std::to_string(slot + 1), ColorOfSlot(slot), at, SlotSize).object;
    // This empty child marks a point 196 above the slot and moves along with the ball.
    ball.AddChild("Pos", Landing);
    ui.ProgressBalls[index] = ball;
    ui.progressBallBgs[index] = kit::Picture(ticket, "matched", Sprite("powerball/matched"), {.at = at}).object;
  }
  ui.ProgressAniBallPre = MatchedBall;
  ui.winAniPref = MatchBurst;
}

// It unfolds from above the slot that it points at, and leans inwards to stay on the screen.
void AddCashOutTip(BlColorBallGameUI& ui) {
  constexpr Vec2 Size{660, 100};
  Object& tip = kit::Plate(ui.object, "powerballTips", {0, TicketY + 104}, Size, BubbleStyle).object;
  // With the pivot on its lower edge, the tip grows upwards and its foot stays above the ticket.
  tip.pivot.y = 0;
  tip.SetActive(false);
  ui.powerballTips = tip;
  ui.Triangle = kit::Picture(tip, "Triangle", Sprite("shell/hint_tail"),
                             {.at = {0, -Size.y / 2 - 3}, .color = tone::Paper.bottom})
                    .object;
  // The picture's point is turned downwards, towards the slot.
  ui.Triangle->rotation = 180;
  AddBubbleText(tip, "");
  for (int slot = 0; slot < TicketLength; ++slot) {
    // The share of the tip that lies left of its slot grows from 14% to 86%. For slot 0 the tip
    // reaches from -400 - 92.4 = -492.4 to 167.6, and slot 5 mirrors this; centred on slot 0 it
    // would reach to -730.
    const float pivot = glm::mix(0.14f, 0.86f, static_cast<float>(slot) / (TicketLength - 1));
    // The last value is the tail's distance from the tip's middle. As it follows from the pivot,
    // the tail stays right over the slot: -237.6 for slot 0, whose tip has its middle at -162.4.
    ui.tipPlacements[static_cast<size_t>(slot)] = {pivot, SlotX(slot), (pivot - 0.5f) * Size.x};
  }
}

void AddControls(BlColorBallGameUI& ui) {
  // This line and the count of free plays share one place, so only one of them can be read at a
  // time.
  ui.txtGuide = kit::Label(ui.object, "txtGuide",
                           {.text = "Your free play is ready!", .at = {0, StatusY}, .size = 44, .color = color::Mint});
  ui.txtFreeCount = kit::Label(ui.object, "txtFreeCount", {.at = {0, StatusY}, .size = 44});
  // The row of buttons keeps to the window's bottom edge, as the board's does.
  Object& screen = kit::EdgeGroup(ui.object, "buttons", -1);
  ui.btnBack = kit::BackButton(screen, "btnBack", {-440, ButtonsY});
  constexpr Vec2 PlaySize{420, 146};
  ui.btnPlay =
      kit::Button(screen, "btnPlay", {.label = "PLAY", .at = {0, ButtonsY}, .size = PlaySize, .rim = color::Gold});
  // The normal face is kept because the waiting one replaces it on the same Image; without it
  // there would be no way back. The grey plate has the same size, so the button does not change
  // its outline.
  ui.playSprite = ui.btnPlay->object.Require<Image>().sprite;
  ui.waitingPlaySprite = kit::PlateSprite(PlaySize, {.tone = tone::Grey, .radius = kit::Pill, .depth = 11});
  ui.btnFree = kit::Button(
      screen, "btnFree",
      {.label = "FREE", .at = {376, ButtonsY}, .size = {284, 116}, .tone = tone::Orange, .icon = Sprite("ui/video")});

  // A flat notice, not a plate that could pass for a button: it says where the ticket stands.
  Object& complete = kit::Plate(screen, "ticketComplete", {60, ButtonsY + 26}, {800, 190}, kit::WellStyle(48)).object;
  kit::Picture(complete, "check", Sprite("ui/check"), {.at = {-320, 8}, .size = {96, 96}});
  kit::Label(complete, "headline",
             {.text = "Ticket complete", .at = {50, 38}, .size = 64, .room = {640, 0}, .color = color::Gold});
  kit::Paragraph(complete, "note",
                 {.text = "All six numbers are matched. It is kept in REDEEM; this build pays no prize.",
                  .at = {50, -34},
                  .size = 34,
                  .room = {640, 90},
                  .color = color::Lilac});
  // Above the notice, clear of its words.
  kit::Particles(complete, "glints", {0, 150}, kit::Twinkle({900, 90}, 64, 14));
  // The notice spans -340 to 460, across PLAY and most of FREE, so it can stand in for them but
  // not beside them.
  ui.ticketComplete = complete;
}

void AddGuide(BlColorBallGameUI& ui) {
  // The order of the texts is the order of the steps in `guides`, and the names count along with
  // it, from "guide1".
  for (const auto* advice : {"Tap PLAY to draw a ball.\nMatch your ticket from left to right!",
                             "Keep drawing to fill your ticket!\nA video skips the two-hour wait."}) {
    Object& step = ui.object.AddChild("guide" + std::to_string(ui.guides.size() + 1));
    AddBubbleText(kit::Plate(step, "bubble", {0, -80}, {760, 160}, BubbleStyle).object, advice);
    Object& hand = kit::Picture(step, "hand", Sprite("board/hand"), {.size = {108, 0}}).object;
    // The pivot is near the top of the picture, so that is the part that GuideHand puts on the
    // button. The hand also flips around this spot, which therefore stays on the target when it
    // hangs upside down.
    hand.pivot = {0.4f, 0.97f};
    hand.Add<GuideHand>();
    ui.guides.emplace_back(step);
  }
}

void AddInfo(BlColorBallGameUI& ui) {
  constexpr Vec2 Size{860, 250};
  ui.btnInfo =
      kit::Button(ui.object, "btnInfo",
                  {.label = "?", .at = InfoButton, .size = {104, 110}, .tone = tone::Blue, .rim = color::Gold});
  // CheckRewardCardStatus gets the button's object as well, next to the goal label.
  CheckRewardCardStatus::ins->screenBtnInfo = ui.btnInfo->object;

  Object& bubble = kit::Plate(ui.object, "btnInfoContent", InfoButton - Vec2{0, 84}, Size, BubbleStyle).object;
  // The bubble hangs from a point near its upper right corner, 84 below the info button. It
  // reaches 0.06 * 860 = 51.6 to the right of that point, to about 514, and the rest extends to
  // the left.
  bubble.pivot = {0.94f, 1};
  // The tail is placed from the pivot, so it stays under the button if the pivot changes.
  kit::Picture(bubble, "tail", Sprite("shell/hint_tail"), {.at = (bubble.pivot - 0.5f) * Size + Vec2{0, 10}});
  AddBubbleText(bubble,
                "Match the six numbers from left to right.\nHits on the golden stars pay as you play.\n"
                "Prizes are play money only.");
  // The whole bubble takes taps, but it should not look like a button, so it shows no pressed
  // state.
  ui.btnInfoContent = bubble.Add<Button>();
  ui.btnInfoContent->showsState = false;
}

PowerBallBarrageUI& AddTicker(Object& screen) {
  Object& object = screen.AddChild("powerBallBarrageUI", {0, TickerY});
  // The strip stays inactive until the ticker is wanted.
  object.SetActive(false);
  auto& ticker = object.Add<PowerBallBarrageUI>();
  ticker.cg = object.Add<CanvasGroup>();
  ticker.scroller = BuildTickerStrip(object, {760, 46}, "$10,000");
  return ticker;
}

Q_CoinParitcle& AddIconFlights(Object& canvas) {
  auto& flights = canvas.AddChild("coinParitcle").Add<Q_CoinParitcle>();
  flights.iconCoin = Sprite("icons/coin");
  flights.iconMoney = Sprite("icons/money");
  // The icon has no sprite yet, because one template serves both coins and money; the flight has
  // to choose between the two sprites above.
  flights.coinItem = [](Object& item) {
    item.Add<CanvasGroup>();
    kit::Picture(item, "Icon", {}, {.size = {72, 72}});
  };
  return flights;
}

}  // namespace

void BuildPowerballScreen(const Layers& layers) {
  Object& screen = kit::Group(layers.hud, "blColorBallGameUI");
  auto& group = screen.Add<CanvasGroup>();
  // The screen is hidden by its group while its object stays active. Being transparent does not
  // stop it from catching taps, so raycasts are switched off too, and showing it means setting
  // both.
  group.alpha = 0;
  group.blocksRaycasts = false;
  auto& ui = screen.Add<BlColorBallGameUI>();
  UIManager::ins->blColorBallGameUI = ui;

  ui.powerBallBarrageUI = AddTicker(screen);
  // The flights lie on a layer of their own, so the screen's alpha does not fade them.
  ui.coinParitcle = AddIconFlights(layers.flights);
  AddTitle(ui);
  AddBanner(ui);
  AddTicket(ui);
  // The buttons must be in place before the guide first updates, since its hand looks them up
  // through BlColorBallGameUI::ins.
  AddControls(ui);
  AddGuide(ui);
  AddCashOutTip(ui);
  AddInfo(ui);
}

}  // namespace drophop
