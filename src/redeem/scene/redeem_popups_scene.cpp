/*
 * Builds the three pages that open over the redeem page: the coin form, the congratulations and
 * the powerball ticket. Each builder lays out its popup, binds the buttons to methods of the
 * page's class and fills the handles that the class declares. `BuildRedeemPopups` then hands the
 * finished pages to `UIManager`. Later pieces lie over earlier ones, so the order of the calls
 * also decides what covers what.
 */
#include "platform/kit/sparkle.h"
#include "powerball/scene/ticket_ball.h"
#include "redeem/power_ball_ui.h"
#include "redeem/redeem_ui_coin_cash_out.h"
#include "redeem/redeem_ui_congratulations.h"
#include "redeem/scene/redeem_scene.h"
#include "ui/scene/info_page_kit.h"

namespace drophop {
namespace {

void AddNote(Object& page, std::string text, float y, float height, Color color = kit::color::Lilac) {
  kit::Paragraph(page, "note",
                 {.text = std::move(text), .at = {0, y}, .size = 42, .room = {760, height}, .color = color});
}

// The coin is a child of the card, so its offset counts from the card's middle and grows with
// `width`: at 380 it is 136.8 wide and sits 38 to the right and 22.8 up.
void AddGiftCard(Object& page, float y, float width) {
  kit::Glow(page, {0, y}, width * 1.7f, kit::color::Gold.WithAlpha(0.45f));
  Object& card = kit::Picture(page, "card", Sprite("reward/gift_card"), {.at = {0, y}, .size = {width, 0}}).object;
  kit::Picture(card, "coin", Sprite("icons/coin"), {.at = {width * 0.1f, width * 0.06f}, .size = {width * 0.36f, 0}});
}

// `y` is the middle of the field. The caption's middle lies 88 above it, clear of the field's
// upper edge at 52, which is half its height of 104.
InputField& AddField(Object& page, std::string_view name, std::string caption, float y) {
  kit::Label(
      page, "caption",
      {.text = std::move(caption), .at = {-368, y + 88}, .size = 42, .color = kit::color::Gold, .align = Align::Left});
  return kit::InputField(page, name, "name@example.com", {0, y}, {760, 104});
}

RedeemUI_Coin_CashOut& BuildForm(Object& canvas) {
  using Form = RedeemUI_Coin_CashOut;
  auto& form =
      kit::InfoPopup<Form>(canvas, "redeemUI_Coin_CashOut", {.title = "Gift Card", .size = {900, 1340}}, "btn_close");
  Object& page = form.object;
  AddGiftCard(page, 430, 380);
  form.if_email = AddField(page, "if_email", "E-mail", 140);
  form.if_paypal = AddField(page, "if_paypal", "Payout account", -60);
  AddNote(page,
          "Submitting takes 5,000,000 coins. This build sends nothing and issues no gift card, so a made-up address "
          "will do.",
          -270, 200);
  kit::Button(form, "btn_submit", {.label = "SUBMIT", .at = {0, -510}, .size = {520, 140}}, &Form::OnBtnSubmit);
  // The bubble's middle hangs 104 below this point, at -270. A message therefore covers the note,
  // which has the same middle, and leaves the fields and the button free.
  form.tips = BuildTipNode(page, "tips", {0, -166}, 780);

  // Built last, so that it lies over the fields and the button while a submission waits.
  form.loading = kit::Dim(page, 0.6f).object;
  form.loading->name = "loading";
  // Must stay the first child of `loading`, because the form turns and stops `Child(0)`. It is
  // switched on here, so that showing or hiding `loading` is enough to show or hide it too.
  kit::Spinner(*form.loading, "spinner", {0, 0}, 180).object.SetActive(true);
  return form;
}

RedeemUI_Congratulations& BuildCongratulations(Object& canvas) {
  using Page = RedeemUI_Congratulations;
  auto& popup = kit::InfoPopup<Page>(canvas, "redeemUI_Congratulations",
                                     {.title = "Congratulations!", .size = {900, 1160}}, "btn_close");
  kit::Rays(popup.object, {0, 230}, 620);
  AddGiftCard(popup.object, 230, 480);
  kit::Particles(popup.object, "glints", {0, 230}, kit::Twinkle({640, 420}, 56));
  AddNote(popup.object, "You collected 5,000,000 coins.\nWell played!", -40, 110, kit::color::White);
  AddNote(popup.object, "It was all for fun: this build sends nothing and issues no gift card.", -190, 130);
  kit::Button(popup, "btn_ok", {.label = "OK", .at = {0, -410}, .size = {500, 136}}, &Page::OnBtnOk);
  return popup;
}

PowerBallUI& BuildTicketPage(Object& canvas) {
  constexpr float BallSize = 190;
  auto& popup = kit::InfoPopup<PowerBallUI>(
      canvas, "powerBallUI", {.title = "Your Ticket", .size = {900, 1240}, .titleTone = kit::tone::Blue});
  Object& page = popup.object;
  Object& ticket = kit::Plate(page, "ticket", {0, 220}, {780, 540}, kit::WellStyle(48)).object;
  for (size_t i = 0; i < popup.progressList.size(); ++i) {
    // The last slot is the red ball. The slots fill two rows of three from the left: slot 0 lies
    // at (-240, 122), slot 4 at (0, -122) and slot 5, the red one of six, at (240, -122).
    const BlColorBallType type = i + 1 == popup.progressList.size() ? BlColorBallType::red : BlColorBallType::white;
    const Vec2 at{240 * (static_cast<float>(i % 3) - 1), i < 3 ? 122 : -122};
    Image& waiting = BuildTicketBall(ticket, "item", type, at, BallSize);
    waiting.color = {0.55f, 0.5f, 0.7f};
    // Groups the glow, the bright ball and the check over the dull ball, so that one switch on
    // `Have` changes the look of the whole slot.
    Object& have = waiting.object.AddChild("Have");
    kit::Glow(have, {0, 0}, BallSize * 1.7f, kit::color::Gold);
    BuildTicketBall(have, "ball", type, {0, 0}, BallSize);
    kit::Picture(have, "check", Sprite("ui/check"), {.at = {64, -60}, .size = {80, 80}});
    popup.progressList[i] = waiting.object;
  }
  AddNote(page, "Draw these numbers, in order, in the powerball game.", -150, 120, kit::color::White);
  kit::Button(popup, "btnRemeed", {.label = "REDEEM", .at = {0, -330}, .size = {520, 140}}, &PowerBallUI::OnBtnRemeed);
  AddNote(page, "This build pays no real prize.", -500, 60);

  // Hangs just under the button, whose lower edge is at -400, and covers the line about prizes at
  // -500.
  popup.nodeTips = BuildTipNode(page, "nodeTips", {0, -398}, 800);
  Text& incomplete = *popup.nodeTips->object.GetInChildren<Text>();
  incomplete.text = "Match all six numbers first!";
  popup.incompleteTip = incomplete.object;
  // Both messages have the same place, size and style, so they would print over each other if both
  // were active. The page gets a handle to each for that reason.
  popup.completeTip = popup.nodeTips->object.AddChild("complete", incomplete.object.position, incomplete.object.size);
  popup.completeTip->Add<Text>("A full ticket! The glory is yours, but this build pays no prize.", incomplete.style)
      .color = incomplete.color;
  return popup;
}

}  // namespace

void BuildRedeemPopups(Object& canvas) {
  UIManager::Popups& popups = UIManager::ins->popups;
  popups.redeemUI_Coin_CashOut = BuildForm(canvas);
  popups.redeemUI_Congratulations = BuildCongratulations(canvas);
  popups.powerBallUI = BuildTicketPage(canvas);
}

}  // namespace drophop
