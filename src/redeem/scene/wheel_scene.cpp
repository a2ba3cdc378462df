/*
 * Builds the prize wheel in three parts: the entry panel with a small wheel, the big wheel that
 * shows the prizes, and the popup that presents a win. `BuildWheel` fills the handles of
 * `TurnplateManager`, and `BuildWheelPrize` those of `EffectManager` and its `RewardUI`; these
 * components run the wheel afterwards. Pictures, panels and icon pools are indexed by
 * `TurnplateRewardType`, so their order must match that type's values.
 */
#include "platform/kit/kit.h"
#include "platform/kit/sparkle.h"
#include "redeem/redeem_ui.h"
#include "redeem/scene/redeem_scene.h"
#include "redeem/turnplate/effect_manager.h"
#include "redeem/turnplate/turnplate_manager.h"
#include "ui/effects/icon_pool.h"
#include "ui/scene/motion.h"

namespace drophop {
namespace {

using namespace Turnplate;

// By `TurnplateRewardType`.
constexpr const char* PrizePictures[] = {"icons/coin", "icons/money", "icons/ball", "redeem/star"};
// One shorter than the pictures, because the star has no amount to colour.
constexpr Color PrizeColors[] = {kit::color::Gold, kit::color::Mint, kit::color::White};

// A wheel in its rim, `size` across. Gives the part that turns.
Object& AddWheel(Object& parent, std::string_view name, Vec2 at, float size) {
  // The disc alone is returned, so turning it leaves the rim and the pointer still. The measures
  // follow `size`: at 980 the disc is 862.4 wide and the pointer sits 460.6 above the middle.
  Object& disc = kit::Picture(parent, name, Sprite("redeem/wheel"), {.at = at, .size = {size * 0.88f, 0}}).object;
  kit::Picture(parent, "rim", Sprite("redeem/wheel_rim"), {.at = at, .size = {size, 0}});
  kit::Picture(parent, "pointer", Sprite("redeem/pointer"),
               {.at = at + Vec2{0, size * 0.47f}, .size = {size * 0.13f, 0}});
  return disc;
}

// Stands upright when its slot is under the pointer.
Object& AddSpoke(Object& disc, size_t slot) {
  // The spoke sits at the hub and carries the slot's angle, so a child placed straight up from it
  // lands in the right slot at that distance. Slot 2, for example, is turned by twice
  // `SlotDegrees`.
  Object& spoke = disc.AddChild("slot");
  spoke.rotation = TurnplateManager::SlotDegrees * static_cast<float>(slot);
  return spoke;
}

void BuildEntry(TurnplateManager& wheel) {
  Object& panel = wheel.object.AddChild("turnplateBtnPanel", {0, -410});
  wheel.turnplateBtnPanel = panel;
  kit::Panel(panel, {.title = "Lucky Wheel", .size = {980, 830}, .titleTone = kit::tone::Purple});

  constexpr Vec2 Hub{-225, 20};
  kit::Glow(panel, Hub, 620, kit::color::Gold.WithAlpha(0.4f));
  wheel.smallTurnplate = AddWheel(panel, "smallTurnplate", Hub, 460);
  for (size_t slot = 0; slot < SlotCount; ++slot) {
    // This wheel is for show: the remainder runs through coin, money and ball, so slots 0 and 3
    // both show a coin and the star does not appear.
    kit::Picture(AddSpoke(*wheel.smallTurnplate, slot), "icon", Sprite(PrizePictures[slot % 3]),
                 {.at = {0, 128}, .size = {84, 84}});
  }

  wheel.timesText = kit::Label(panel, "timesText", {.at = {240, 190}, .size = 58, .room = {400, 0}});
  wheel.timesTextColors = {kit::color::White, kit::color::Rose};
  wheel.btnEnter =
      kit::Button(panel, "btnEnter", {.label = "SPIN", .at = {240, 20}, .size = {390, 156}, .tone = kit::tone::Orange});
  Object& button = wheel.btnEnter->object;
  // The badge and the spinner share one spot on the button, so they should take turns there.
  wheel.adIcon = kit::Picture(button, "adIcon", Sprite("ui/video"), {.at = {-130, 4}, .size = {70, 0}}).object;
  wheel.loadingImg = kit::Spinner(button, "loadingImg", {-130, 4}, 66).object;
  wheel.freeIcon = kit::Plate(button, "freeIcon", {130, 76}, {150, 66},
                              {.tone = kit::tone::Red, .radius = kit::Pill, .rim = kit::color::White, .rimWidth = 4})
                       .object;
  kit::Label(*wheel.freeIcon, "label", {.text = "FREE", .at = {0, 3}, .size = 36, .outline = kit::tone::Red.edge});
  wheel.hand = kit::Picture(panel, "hand", Sprite("board/hand"), {.at = {350, -135}, .size = {120, 0}}).object;

  // The text's room is 60 narrower and 24 lower than the well, which keeps a long line off its
  // edges.
  Object& well = kit::Plate(panel, "well", {0, -305}, {880, 128}, kit::WellStyle()).object;
  wheel.cashOutText = kit::Label(well, "cashOutText", {.size = 42, .room = {820, 104}});

  // It rises 500 units from the panel's foot over the refused SPIN and stops short of the day's counter that it
  // explains.
  wheel.tipUI = kit::Plate(wheel.object, "tipUI", {0, -810}, {900, 100},
                           {.tone = kit::tone::Red, .radius = kit::Pill, .rim = kit::color::White})
                    .object;
  kit::Label(
      *wheel.tipUI, "text",
      {.text = "No spins left. Come back tomorrow!", .at = {0, 4}, .room = {800, 0}, .outline = kit::tone::Red.edge});
}

// Sets up the wheel that is spun for a prize. The order of the calls puts the stand behind the
// disc and the glints over it.
void BuildBigWheel(TurnplateManager& wheel) {
  Object& panel = wheel.object.AddChild("turnplatePanel", {0, -70});
  wheel.turnplatePanel = panel;
  kit::Glow(panel, {0, 0}, 1400, kit::color::Gold.WithAlpha(0.55f));
  kit::Picture(panel, "stand", Sprite("redeem/wheel_stand"), {.at = {0, -500}});
  wheel.bigTurnplate = AddWheel(panel, "bigTurnplate", {0, 0}, 980);
  kit::Particles(panel, "glints", {0, 0}, kit::Twinkle({1000, 1100}, 64, 10));
  for (size_t slot = 0; slot < SlotCount; ++slot) {
    Object& spoke = AddSpoke(*wheel.bigTurnplate, slot);
    // Each slot keeps its picture and its number together, both without content here. The picture
    // lies farther out, at 305, and its outer edge at 375 still fits in the disc's radius of about
    // 431.
    wheel.turnplateRewardList[slot] = {kit::Picture(spoke, "image", {}, {.at = {0, 305}, .size = {140, 140}}),
                                       kit::Label(spoke, "numText", {.at = {0, 200}, .size = 58, .room = {180, 0}})};
  }
  // These are the pictures to choose from for the slots, one for each prize type including the
  // star.
  for (size_t type = 0; type < wheel.rewardSprites.size(); ++type)
    wheel.rewardSprites[type] = Sprite(PrizePictures[type]);
  // Gathers speed, and takes the last half of its time for the last turn.
  wheel.rotateCurve = {{0, 0}, {0.08f, 0.04f}, {0.3f, 0.48f}, {0.55f, 0.83f}, {0.8f, 0.975f}, {1, 1}};

  wheel.Title =
      kit::Label(wheel.object, "Title", {.text = "LUCKY WHEEL", .at = {0, 640}, .size = 132, .color = kit::color::Gold})
          .object;
}

// Streamers on either side that swing for as long as the popup shows.
ClipPlayer& BuildStreamers(Object& popup) {
  constexpr float Seconds = 1.6f;
  auto& player = popup.AddChild("streamers").Add<ClipPlayer>();
  // Stored under the name that `EffectManager::ShowEffect` plays; with another name the streamers
  // would not move.
  Clip& clip = player.AddClip(EffectManager::Celebration);
  struct Streamer {
    Vec2 at;
    float tilt;
    Color color;
  };
  // Mirrors the three streamers: `side` flips the horizontal place and both angles, but not the
  // height.
  for (const float side : {-1.f, 1.f}) {
    for (const auto& [at, tilt, color] : {Streamer{{420, 400}, 25, kit::color::Gold},
                                          {{450, 130}, 50, kit::color::Sky},
                                          {{410, -130}, 75, kit::color::Rose}}) {
      Object& streamer = kit::Picture(player.object, "streamer", Sprite("redeem/streamer"),
                                      {.at = {at.x * side, at.y}, .color = color})
                             .object;
      // Each streamer swings through 18 degrees from its own tilt. With a tilt of 25 the right one
      // goes from -25 to -7 and the left one from 25 to 7, while both rise by 12.5.
      motion::Sway(clip, streamer, Clip::Channel::Rotation, -tilt * side, (18 - tilt) * side, Seconds);
      motion::Sway(clip, streamer, Clip::Channel::Y, at.y, at.y + tilt / 2, Seconds);
    }
  }
  return player;
}

// Makes one panel per prize type in the same place, as `RewardUI::Show` leaves one of them active
// at a time.
void BuildPrizePanels(RewardUI& popup) {
  constexpr const char* Names[][2] = {
      {"panCoin", "txtCoin"}, {"panMoney", "txtMoney"}, {"panPoint", "txtPoint"}, {"panStar", ""}};
  for (size_t type = 0; type < popup.panels.size(); ++type) {
    Object& panel = popup.object.AddChild(Names[type][0], {0, 110});
    popup.panels[type] = panel;
    // The star is the type just past the amounts, number 3. It must leave the loop before
    // `amounts[type]`, which has no such element.
    const bool isStar = type == popup.amounts.size();
    kit::Rays(panel, {0, 0}, 820, isStar ? kit::color::Sky : kit::color::Gold);
    kit::Picture(panel, "picture", Sprite(PrizePictures[type]), {.size = {360, 360}});
    if (isStar) {
      kit::Label(panel, "words", {.text = "Better luck next time!", .at = {0, -300}, .size = 76});
      continue;
    }
    popup.amounts[type] =
        kit::Label(panel, Names[type][1], {.at = {0, -300}, .size = 160, .room = {700, 0}, .color = PrizeColors[type]});
    Emitter confetti = kit::Confetti(620);
    // `RewardUI::Show` merely activates the panel and does not start the particles, so they have
    // to start by themselves.
    confetti.playOnAwake = true;
    kit::Particles(panel, "confetti", {0, 0}, confetti);
  }
}

}  // namespace

// Needs `page.BG`, so the entries must have been built. Taking over the index of `BG` moves `BG`
// one place up, and the wheel ends up directly beneath it.
void BuildWheel(RedeemUI& page, Vrex::Node& backButton) {
  auto& wheel =
      page.object.AddChild("turnplate").Add<TurnplateManager>(TurnplateOdds(Table::Load("json/TurnplateRewardConfig")));
  // Behind the entries, whose tip may hang over it.
  wheel.object.SetSiblingIndex(page.BG->SiblingIndex());
  wheel.redeemBcakBtn = backButton;
  BuildEntry(wheel);
  BuildBigWheel(wheel);
}

void BuildWheelPrize(Object& page) {
  auto& effects = kit::Group(page, "prize").Add<EffectManager>();
  // Added before the popup, so that it darkens the page and not the prize.
  effects.maskBg = kit::Dim(effects.object, 0.9f).object;
  effects.maskBg->SetActive(false);
  auto& popup = effects.object.AddChild("rewardUI").Add<RewardUI>();
  effects.rewardUI = popup;
  popup.object.SetActive(false);
  // The streamers come first in the popup and so lie behind the prize, the title and the buttons.
  effects.sgps = {BuildStreamers(popup.object)};
  BuildPrizePanels(popup);

  Object& title = kit::Ribbon(popup.object, "imgTitle", {.title = "YOU WIN!", .size = {680, 170}, .textSize = 104});
  // The group lets `RewardUI` fade the ribbon and its words as one.
  popup.imgTitle = title.Add<CanvasGroup>();

  popup.btnContinue =
      kit::Button(popup.object, "btnContinue", {.label = "TRY AGAIN", .at = {0, -440}, .size = {620, 150}});
  popup.btnContinue->onClick.Add(&effects, &EffectManager::OnBtnContinueClickEvent);
  // The button's label is handed to `RewardUI`, which changes its words and shifts it to make room
  // for the video badge. The spinner stands where the badge does, and `EffectManager` hides the
  // badge during a wait.
  Object& face = popup.btnContinue->object;
  popup.txtTryAgain = face.GetInChildren<Text>();
  popup.imgAd = kit::Picture(face, "imgAd", Sprite("ui/video"), {.at = {-190, 4}, .size = {96, 0}}).object;
  effects.loadingImg = kit::Spinner(face, "loadingImg", {-190, 4}).object;
  popup.btnBack = kit::Button(popup.object, "btnBack",
                              {.label = "Back", .at = {0, -620}, .size = {340, 108}, .tone = kit::tone::Purple});
  popup.btnBack->onClick.Add(&effects, &EffectManager::OnBtnBackClickEvent);
  // `RewardUI` requires this group to keep the button unseen and untouchable until its time comes,
  // so it must be added here.
  popup.btnBack->object.Add<CanvasGroup>();

  // A child of the page rather than of the popup, so icons under way are not hidden when the popup
  // closes. It must also be the last child added here, as `BuildRedeem` places the counters by it.
  Object& flights = page.AddChild("flights");
  for (size_t type = 0; type < effects.poolList.size(); ++type) {
    // The pool shares its middle with the prize panels, so the icons spread out from the picture.
    // There is no pool for the star.
    effects.poolList[type] = flights.AddChild("pool", {0, 110}, {680, 560}).Add<IconPool>();
    // The function is kept for later use, so it holds its own sprite instead of referring to the
    // loop's counter.
    effects.poolList[type]->icon = [sprite = Sprite(PrizePictures[type])](Object& icon) {
      icon.size = {100, 100};
      icon.Add<Image>(sprite);
    };
  }
}

}  // namespace drophop
