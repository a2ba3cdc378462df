// The advert button beside the board, and the pages that offer a video: the offer dialog and the sure-to-win popup.

#include "board/hud/main_game_ui.h"
#include "board/powerups/ad_dialog_ui.h"
#include "board/powerups/btn_ad_controller.h"
#include "board/scene/blasts.h"
#include "board/scene/board_scene.h"
#include "board/slots/sure_to_win_ui.h"
#include "foundation/scene/node_kit.h"
#include "platform/kit/sparkle.h"
#include "platform/tween/animator.h"
#include "ui/scene/motion.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

using enum Clip::Channel;

constexpr kit::PageOptions OfferPage{.size = {900, 1200}};
// Measured from the middle of the page. Half of its height is 600, so a title at 596 straddles the
// top edge.
constexpr Vec2 TitleAt{0, 596}, PictureAt{0, 200}, ButtonAt{0, -400};

// It falls to the middle of the field, swells, and goes off when the blocks do. In world units.
void BigBombEffect(Object& effect) {
  // The swelling ends at this moment and the blasts are counted from it, so both move with it. It
  // must stay above 0.55, the last fixed key of the rotation.
  constexpr float BlastAt = 0.7f;
  const Vec2 middle = layout::ToWorld({0, -80});
  Object& bomb = kit::Picture(effect, "bomb", Sprite("board/blocks/bomb"), {.at = middle, .size = {3.6f, 0}}).object;
  Clip& clip = effect.Add<Animator>().AddState("fall", {});
  // The bomb drops 12 units in 0.45 seconds, gaining speed, and its tilt of 70 degrees is gone as
  // it lands. A small rock from -10 to 10 degrees goes with the swelling. The Hold ease keeps it
  // visible up to the blast and then removes it at once.
  clip.Track(bomb, Y, {{0, middle.y + 12}, {0.45f, middle.y, Ease::InQuad}})
      .Track(bomb, Rotation, {{0, 70}, {0.45f, 0}, {0.55f, -10}, {BlastAt, 10}})
      .Track(bomb, Scale, {{0.45f, 1}, {BlastAt, 1.45f, Ease::InQuad}})
      .Track(bomb, Active, {{0, 1}, {BlastAt, 0, Ease::Hold}});
  const auto blast = [&](float delay, Vec2 offset, float scale) {
    // The cue runs long after this function has returned, so the place and the scale are captured
    // by value. The effect may be held by reference because the clip belongs to its own Animator.
    clip.Cue(BlastAt + delay, [&effect, at = middle + offset, scale] {
      Object& copy = effect.Instantiate(LargeBlast, "blast");
      copy.position = at;
      copy.SetScale(scale);
    });
  };
  blast(0, {0, 0}, 2);
  // Four smaller blasts follow the large one at 0.78, 0.86, 0.94 and 1.02 seconds, 3.6 units from
  // the middle at 40, 130, 220 and 310 degrees.
  for (int i = 0; i < 4; ++i) blast(0.08f * static_cast<float>(i + 1), 3.6f * Direction(40 + 90.f * i), 1);
}

std::vector<AdButtonAttribute> PowerUpPictures() {
  using enum BtnAdType;
  // A type without a row here gets no attribute, so a new kind of offer needs both a row and a
  // picture under "powerups/".
  constexpr std::pair<BtnAdType, const char*> Pictures[] = {{ZerOruz, "pin_balls"},
                                                            {BigBomb, "big_bomb"},
                                                            {Rewardx2, "double"},
                                                            {Unstoppable, "unstoppable"},
                                                            {Fullfill, "fill"},
                                                            {SlowDown, "slow_down"},
                                                            {SpinNow, "spin_now"},
                                                            {AddBall, "add_ball"},
                                                            {OneMoreSlots, "one_more"},
                                                            {Add5MoneyObs, "add5_money"},
                                                            {Add10MoneyObs, "add10_money"}};
  std::vector<AdButtonAttribute> attributes;
  for (const auto& [type, file] : Pictures) {
    const Sprite picture(std::string("powerups/") + file);
    // One picture serves both sprite fields. The big bomb alone brings an effect; the others get
    // an empty template.
    attributes.push_back({type, picture, picture, type == BigBomb ? BigBombEffect : Template{}});
  }
  return attributes;
}

// A round face whose rim shows the time left. Returns the rim; the picture is its sibling "icon".
Image& AddDial(Object& parent, kit::Tone tone) {
  constexpr float Size = layout::SideButtonSize;
  kit::Plate(parent, "rim", {0, 0}, Vec2{Size + 12}, kit::WellStyle(kit::Pill));
  Image& ring = kit::Picture(parent, "ring", Sprite("slots/time_ring"), {.size = Vec2{Size + 6}});
  ring.fill = Image::Fill::Radial;
  // Added after the ring to cover its middle. The diameters differ by 6 + 18 = 24, which leaves a
  // band 12 units wide in sight to show the time.
  kit::Plate(parent, "face", {0, 0}, Vec2{Size - 18}, {.tone = tone, .radius = kit::Pill, .depth = 0});
  // Has no sprite yet. BuildAdButton finds this child by its name, so the name must not change.
  kit::Picture(parent, "icon", {}, {.at = {0, 3}, .size = {98, 98}});
  return ring;
}

// Builds two dials at one spot: a pink one for a power-up that is running, and a purple one on the
// button that offers the next. The controller gets the ring and the icon of each.
void BuildAdButton(Object& hud) {
  auto& controller = hud.AddChild("adButton", layout::AdButton).Add<BtnAdController>();
  controller.adButtonAttribute = PowerUpPictures();

  Object& buff = controller.object.AddChild("countDownParent");
  // Scaled to nothing at first, so that only the offer button can be seen there.
  buff.SetScale(0);
  kit::Rays(buff, {0, 0}, 250);
  controller.countDownParent = buff;
  controller.countDown = AddDial(buff, kit::tone::Pink);
  // Both dials have a child called "icon", so each search starts from the dial's own parent and
  // not from the controller.
  controller.countDownIcon = buff.Find("icon")->Require<Image>();
  kit::Label(buff, "active", {.text = "ACTIVE", .at = {0, -100}, .size = 30, .color = kit::color::Mint});

  // As wide as the dial's outer rim, so that the rim belongs to the button too.
  Object& button = controller.object.AddChild("btn", {0, 0}, Vec2{layout::SideButtonSize + 12});
  controller.btn = kit::NodeButton(button.Add<Button>(), controller, &BtnAdController::OnClickEvent);
  // Past the edge of the widest screen.
  controller.hiddenX = 370;
  controller.progress = AddDial(button, kit::tone::Purple);
  controller.icon = button.Find("icon")->Require<Image>();
  kit::Plate(button, "clock", {0, -62}, {84, 42}, kit::WellStyle(kit::Pill));
  controller.txtCountDown = kit::Label(button, "txtCountDown", {.at = {0, -62}, .size = 30});
  kit::Picture(button, "video", Sprite("ui/video"), {.at = {56, 54}, .size = {48, 0}});
  controller.title =
      kit::Label(button, "title", {.at = {0, -106}, .size = 30, .room = {176, 0}, .color = kit::color::Gold});
  // The title has a group of its own, so it can fade in and out apart from the button. It starts
  // invisible.
  controller.title->object.Add<CanvasGroup>().alpha = 0;
}

// A picture that floats in a turning light.
Image& AddShowpiece(Object& page, std::string_view name, Sprite sprite) {
  Object& stage = page.AddChild("stage", PictureAt);
  kit::Glow(stage, {0, 0}, 700, kit::color::Rose.WithAlpha(0.5f));
  kit::Rays(stage, {0, 0}, 680);
  // The sprite may be empty: the offer dialog passes none and keeps the returned image to fill in
  // later.
  Image& picture = kit::Picture(stage, name, sprite);
  kit::Particles(stage, "glints", {0, 0}, kit::Twinkle({620, 480}, 60, 7));
  // Moves the picture alone, while the light and the glints around it stay where they are.
  motion::Sway(stage.Add<Animator>().AddState("float", {.loop = true}), picture.object, Y, -10, 12, 2.4f);
  return picture;
}

Text& AddDescription(Object& page, std::string text) {
  return kit::Paragraph(page, "introduce", {.text = std::move(text), .at = {0, -180}, .size = 52, .room = {760, 150}});
}

// Returns options and not a finished button, so that a caller can still change them, as
// BuildSureToWin does with the label.
kit::ButtonOptions VideoButton(Vec2 at, float width) {
  return {.label = "FREE", .at = at, .size = {width, 144}, .icon = Sprite("ui/video")};
}

AdDialogUI::LoadingButton AddLoadingButton(AdDialogUI& dialog, std::string_view name, const kit::ButtonOptions& options,
                                           void (AdDialogUI::*onClick)()) {
  auto& button = kit::NodeButton(kit::Button(dialog.object, name, options), dialog, onClick);
  // The dialog decides which of its buttons show.
  button.autocreate = false;
  // The options must name an icon, since the child is used without a check. The spinner gets the
  // icon's position, so that one can stand in for the other.
  Object& icon = *button.object.Find("icon");
  return {button, button.object, icon, kit::Spinner(button.object, "loading", icon.position).object};
}

void BuildAdDialog(Object& canvas, UIManager& ui) {
  auto& dialog = kit::Popup<AdDialogUI>(canvas, "adDialogUI", OfferPage);
  ui.popups.adDialogUI = dialog;
  // Registers the dialog as a second page and takes its root object in one go. The reference is to
  // the object and not to the list's element, so it stays good when the list grows.
  Object& page = *ui.UISecondPage.emplace_back(dialog.object);
  dialog.Mask = page.Find("dim")->Require<Image>();
  dialog.imgBigIcon = AddShowpiece(page, "imgBigIcon", {});
  dialog.sp60Ball = Sprite("powerups/super_gift");
  dialog.imgTitle = kit::Picture(page, "imgTitle", {}, {.at = TitleAt});
  dialog.introduce = AddDescription(page, "");
  dialog.limitTips = kit::Label(page, "limitTips", {.at = {0, -532}, .size = 36, .color = kit::color::Lilac});

  constexpr Vec2 ShopOffset{205, 0};
  // The two free buttons share one place, so no more than one of them should show at a time. The
  // third free button is narrower because it stands beside the buy button: at 205 to either side
  // and 380 wide, the pair spans -395 to 395 with a gap of 30.
  dialog.btnFree = AddLoadingButton(dialog, "btnFree", VideoButton(ButtonAt, 500), &AdDialogUI::OnBtnFree);
  dialog.btnSuperFree =
      AddLoadingButton(dialog, "btnSuperFree", VideoButton(ButtonAt, 500), &AdDialogUI::OnBtnSuperFree);
  dialog.btnBuyFree =
      AddLoadingButton(dialog, "btnBuyFree", VideoButton(ButtonAt + ShopOffset, 380), &AdDialogUI::OnBtnBuyFree);
  Button& buy = kit::Button(page, "btnBuy",
                            {.label = "$0.5",
                             .at = ButtonAt - ShopOffset,
                             .size = {380, 144},
                             .tone = kit::tone::Orange,
                             .icon = Sprite("icons/money")});
  dialog.btnBuy = kit::NodeButton(buy, dialog, &AdDialogUI::OnBtnBuyBalls);
  dialog.btnBuy->autocreate = false;
  // The price is the button's own label, which reads "$0.5" until it is changed through this
  // reference.
  dialog.priceText = buy.object.GetInChildren<Text>();
  dialog.btnClose =
      kit::NodeButton(kit::CloseButton(page, "btnClose", OfferPage.Corner()), dialog, &AdDialogUI::OnClose);
}

void BuildSureToWin(Object& canvas, UIManager& ui) {
  auto& popup = kit::Popup<SureToWinUI>(canvas, "sureToWinUI", OfferPage);
  ui.popups.sureToWinUI = popup;
  Object& page = *ui.UISecondPage.emplace_back(popup.object);
  AddShowpiece(page, "machine", Sprite("powerups/spin_now"));
  kit::Picture(page, "title", Sprite("slots/sure_to_win"), {.at = TitleAt});
  AddDescription(page, "Unlucky again? Watch a video for a spin that is sure to win!");
  kit::ButtonOptions spin = VideoButton(ButtonAt, 500);
  spin.label = "SPIN";
  popup.btnAd = kit::NodeButton(kit::Button(page, "btnAd", spin), popup, &SureToWinUI::OnBtnShowAd);
  popup.btnClose =
      kit::NodeButton(kit::CloseButton(page, "btnClose", OfferPage.Corner()), popup, &SureToWinUI::OnBtnClose);
}

}  // namespace

// Both singletons must exist by now. The advert button becomes part of the HUD, while the two
// popups go to the layer of pages.
void BuildPowerUps(const Layers& layers) {
  BuildAdButton(MainGameUI::ins->object);
  BuildAdDialog(layers.pages, *UIManager::ins);
  BuildSureToWin(layers.pages, *UIManager::ins);
}

}  // namespace drophop
