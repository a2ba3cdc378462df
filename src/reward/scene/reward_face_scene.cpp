/*
 * Connects the reward features to a scene that already has its board and UI manager.
 * BuildRewardFace puts the balance widget on the heads-up display, registers the dialogs' layer as
 * a second page, and leaves a function with GiftCardDialog that can build the dialog for the
 * configured country. The dialog itself is not built here. A developer setting adds a test panel
 * with buttons and a log.
 */
#include "reward/scene/reward_face_scene.h"

#include "board/hud/main_game_ui.h"
#include "board/scene/board_layout.h"
#include "platform/core/log.h"
#include "reward/dialog/gift_card_dialog.h"
#include "reward/dialog/gift_money_ui.h"
#include "reward/reward_card_sdk_demo.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

void BuildWidget(Object& hud) {
  auto& widget = hud.AddChild("giftMoneyUI", layout::BalanceWidget.Centre()).Add<GiftMoneyUI>();
  // At scale 0 the widget is active but cannot be seen until something scales it up.
  widget.object.SetScale(0);
  // The money button has a parent of its own beside btnWarning, so either can be hidden without
  // the other.
  Object& money = widget.object.AddChild("moneyObj");
  widget.moneyObj = money;
  Object& button = money.AddChild("BtnMoney", {0, 0}, layout::BalanceWidget.Size());
  widget.BtnMoney = button.Add<Button>();
  kit::Picture(button, "wallet", Sprite("reward/wallet"), {.at = {0, 18}, .size = {104, 0}});
  const kit::PlateStyle tag{
      .tone = kit::tone::Green, .radius = kit::Pill, .rim = kit::color::Gold, .rimWidth = 3, .depth = 6};
  kit::Plate(button, "tag", {0, -38}, {152, 52}, tag);
  widget.txtMoney =
      kit::Label(button, "txtMoney", {.at = {0, -36}, .size = 32, .room = {124, 0}, .outline = kit::tone::Green.edge});
  widget.btnWarning = kit::RoundButton(widget.object, "btnWarning", Sprite::Symbol("⚠"), {0, 0}, kit::tone::Red, 116);
}

// An input field serves as a log: it brings the frame and the label, and is then closed to typing.
InputField& BuildLogField(Object& panel) {
  constexpr Vec2 Size{960, 300};
  InputField& log = kit::InputField(panel, "Txt_Log", "", {0, -160}, Size);
  log.interactable = false;
  Object& lines = log.label->object;
  // Sizes the label and its parent alike, 18 in from each edge: 960 by 300 becomes 924 by 264.
  lines.Parent()->size = lines.size = Size - 36.f;
  lines.pivot.x = 0;
  // Replaces the whole style, so what is not listed returns to its default. Alignment to the
  // bottom keeps the latest lines in view, and long text keeps its size instead of shrinking to
  // fit.
  log.label->style = {.size = 30,
                      .weight = FontWeight::Medium,
                      .align = Align::Left,
                      .verticalAlign = VerticalAlign::Bottom,
                      .wrap = true,
                      .shrinkToFit = false,
                      .richText = false};
  return log;
}

// Under the dialogs that it opens, and low on the screen so that the board can still be played.
void BuildTestPanel(Object& canvas) {
  Image& plate = kit::Plate(canvas, "RewardCardSDK_Demo", {0, -340}, {1020, 680}, kit::WellStyle());
  // A touch between the buttons stops at the plate and does not reach what lies beneath.
  plate.blocksPointer = true;
  Object& panel = plate.object;
  // The component is handed no references here, so a lookup of the children would rest on their
  // names, which are to be kept exactly as spelt.
  panel.Add<RewardCardSDK_Demo>();
  kit::Label(panel, "Txt_RewardVersion", {.at = {0, 295}, .size = 36});

  const auto button = [&panel](std::string_view name, std::string label, int column, float y,
                               kit::Tone tone) -> Object& {
    // Columns 0 to 3 are centred at -366, -122, 122 and 366; buttons 232 wide leave 12 between
    // them.
    const Vec2 at{244 * (static_cast<float>(column) - 1.5f), y};
    return kit::Button(panel, name, {.label = std::move(label), .at = at, .size = {232, 84}, .tone = tone}).object;
  };
  button("Btn_ShowRewardCard", "Main card", 0, 215, kit::tone::Green);
  button("Btn_insertAd", "Interstitial", 1, 215, kit::tone::Purple);
  button("Btn_rewardAd", "Video", 2, 215, kit::tone::Purple);
  button("Btn_cleraLog", "Clear log", 3, 215, kit::tone::Grey);
  // Ids count from 1 and columns from 0. The row holds four: a fifth would be centred at 610,
  // outside a plate that ends at 510.
  for (int id = 1; id <= RewardCardSDK_Demo::ModuleCount; ++id) {
    Object& module = button(fmt::format("Btn_model{}", id), fmt::format("Module {}", id), id - 1, 110, kit::tone::Blue);
    kit::Label(module, "Value", {.at = {0, -70}, .size = 32, .room = {232, 0}, .color = kit::color::Mint});
  }
  BuildLogField(panel);
}

}  // namespace

void BuildRewardFace(const Layers& layers) {
  const Settings& settings = Settings::Current();
  // Reads MainGameUI::ins, so the board's display must exist by now.
  BuildWidget(MainGameUI::ins->object);
  // The layer starts switched off, so it covers nothing until a dialog is wanted.
  layers.dialogs.SetActive(false);
  UIManager::ins->UISecondPage.emplace_back(layers.dialogs);
  *GiftCardDialog::source = {layers.dialogs, [country = settings.rewardServer.country](Object& dialog) {
                               // The country was captured by value, so the function can still run
                               // once the local `settings` reference is gone.
                               BuildGiftCardDialog(dialog, country);
                             }};
  if (settings.developer.rewardTestPanel) BuildTestPanel(layers.floating);
}

}  // namespace drophop
