#include "platform/kit/sparkle.h"
#include "reward/dialog/gift_card_ui.h"
#include "reward/scene/reward_face_scene.h"

namespace drophop {
namespace {

constexpr Vec2 PanelSize{900, 1320};
constexpr Vec2 ButtonAt{0, -350}, ButtonSize{520, 140};

// The gift card, with the amount on it.
void BuildForeignFace(GiftCardUI& card, Object& total) {
  Object& panel = card.object;
  card.txtTitle = *panel.Find("title")->Get<Text>();

  Object& prize = *card.Congratulation;
  kit::Rays(prize, {0, 130}, 820);
  kit::Picture(prize, "card", Sprite("reward/gift_card"), {.at = {0, 130}});
  kit::Particles(prize, "glints", {0, 130}, kit::Twinkle({720, 460}, 54));
  card.CongratulationText =
      kit::Label(prize, "CongratulationText",
                 {.text = "GIFT CARD", .at = {70, 250}, .size = 52, .outline = kit::tone::Green.edge});
  card.CongratulationMoneyText =
      kit::Label(prize, "CongratulationMoneyText",
                 {.at = {70, 110}, .size = 124, .room = {460, 0}, .outline = kit::tone::Green.edge});

  kit::Glow(*card.ReachLimit, {0, 230}, 560, kit::color::Sky.WithAlpha(0.4f));
  kit::Symbol(*card.ReachLimit, "emblem", "⏳", {0, 230}, 270);
  kit::Paragraph(
      *card.ReachLimit, "words",
      {.text = "That was today's last card.\nCome back tomorrow!", .at = {0, 0}, .size = 50, .room = {740, 130}});

  card.moneyObj = panel.AddChild("moneyObj", {0, -185});
  for (const float side : {-1.f, 1.f, 0.f}) {
    kit::Picture(*card.moneyObj, "note", Sprite("icons/money"),
                 {.at = {side * 110, -std::abs(side) * 14}, .size = {150, 150}})
        .object.rotation = side * -16;
  }
  card.labelCashOut =
      kit::Label(panel, "labelCashOut",
                 {.text = "Reach $100 to cash out", .at = {0, -185}, .size = 50, .color = kit::color::Gold})
          .object;

  card.currencyCollect = panel.AddChild("currencyCollect", {0, 130}).Add<UICurrencyCollect>();
  card.currencyCollect->icon = total.Find("icon")->Require<Image>();
}

// A title, with the caption that the main button has under it.
Object& AddChinaTitle(Object& panel, std::string_view name, const char* title, const char* caption) {
  Object& group = panel.AddChild(name);
  kit::Label(group, "title",
             {.text = title, .at = {0, PanelSize.y / 2 - 3}, .size = 72, .outline = kit::tone::Red.edge});
  kit::Label(group, "caption",
             {.text = caption, .at = ButtonAt + Vec2{0, 5}, .size = 68, .outline = kit::tone::Orange.edge});
  return group;
}

// The red envelope.
void BuildChinaFace(GiftCardUI& card) {
  Object& panel = card.object;
  kit::Picture(panel, "envelope", Sprite("reward/envelope"), {.at = {0, 90}}).object.SetSiblingIndex(1);
  const auto gilt = [](Object& parent, std::string_view name, const char* text, float y, float size) -> Text& {
    return kit::Label(parent, name,
                      {.text = text,
                       .at = {0, y},
                       .size = size,
                       .room = {600, 0},
                       .color = kit::color::Gold,
                       .outline = kit::tone::Red.edge});
  };
  card.txtTitle = gilt(panel, "txtTitle", "", 335, 50);
  card.CongratulationText = gilt(*card.Congratulation, "CongratulationText", "我的余额", 250, 60);
  card.CongratulationMoneyText = gilt(*card.Congratulation, "CongratulationMoneyText", "", 0, 116);
  card.ReachLimitMoneyText = gilt(*card.ReachLimit, "ReachLimitMoneyText", "", 130, 54);
  card.moneyObj = panel.AddChild("moneyObj");
  card.labelCashOut = panel.AddChild("labelCashOut");

  card.imgBtn_CashOut = kit::PlateSprite(ButtonSize, {.tone = kit::tone::Orange, .radius = kit::Pill, .depth = 11});
  card.imgBtn_GetMoney = kit::PlateSprite(
      ButtonSize, {.tone = kit::tone::Orange, .radius = kit::Pill, .rim = kit::color::White, .depth = 11});
  card.txtButton->object.SetActive(false);
  card.imgTitle_Cash = AddChinaTitle(panel, "imgTitle_Cash", "现金红包", "提 现");
  card.imgTitle_Congratulations = AddChinaTitle(panel, "imgTitle_Congratulations", "恭喜获得", "领 取");
  card.imgTitle_Regret = AddChinaTitle(panel, "imgTitle_Regret", "很遗憾", "");

  card.BtnRule = kit::Button(panel, "BtnRule",
                             {.label = "规则", .at = {-310, -492}, .size = {170, 84}, .tone = kit::tone::Purple});
  Object& rules = kit::Plate(panel, "rules", {0, 90}, {760, 400}, kit::WellStyle()).object;
  kit::Paragraph(rules, "words",
                 {.text = "余额只是游戏积分，\n不能兑换真实现金。\n\n（点击关闭）", .size = 46, .room = {680, 340}});
  rules.SetActive(false);
  rules.Add<Button>().onClick.Add(&rules, [&rules] { rules.SetActive(false); });
  card.BtnRule->onClick.Add(&rules, [&rules] { rules.SetActive(!rules.IsActive()); });
}

}  // namespace

GiftCardUI& BuildCardPanel(Object& body, Country country) {
  const bool isChina = country == Country::China;
  auto& card = body.AddChild("cardUI").Add<GiftCardUI>();
  Object& panel = card.object;
  const kit::PageOptions options{
      .title = " ", .size = PanelSize, .titleTone = isChina ? kit::tone::Red : kit::tone::Pink};
  kit::Panel(panel, options);
  card.BtnBack = kit::CloseButton(panel, "BtnBack", options.Corner());
  card.Congratulation = panel.AddChild("Congratulation");
  card.ReachLimit = panel.AddChild("ReachLimit");

  Object& total = kit::Plate(panel, "total", {0, 505}, {400, 88}, kit::WellStyle(kit::Pill)).object;
  kit::Picture(total, "icon", Sprite("icons/money"), {.at = {-150, 0}, .size = {92, 92}});
  card.txtTotalMoney =
      kit::Label(total, "txtTotalMoney", {.at = {36, 0}, .size = 50, .room = {270, 0}, .color = kit::color::Mint});

  card.GetBonusBtn = kit::Button(panel, "GetBonusBtn", {.label = " ", .at = ButtonAt, .size = ButtonSize});
  card.txtButton = card.GetBonusBtn->object.GetInChildren<Text>();
  card.BtnOpenRankingList = kit::Button(
      panel, "BtnOpenRankingList",
      {InLanguage(country, "Winners", "排行榜"), {0, -492}, {380, 104}, kit::tone::Blue, Sprite::Symbol("🏆")});
  const char* notice =
      InLanguage(country, "Play money only: this build pays nothing.", "仅为游戏积分，本版本不支付真实现金。");
  card.maskObj =
      kit::Label(panel, "maskObj", {.text = notice, .at = {0, -590}, .size = 34, .color = kit::color::Lilac}).object;

  isChina ? BuildChinaFace(card) : BuildForeignFace(card, total);
  card.Tiptext = BuildTipBubble(panel, {0, -185});
  card.Tip = card.Tiptext->object.Parent();
  return card;
}

}  // namespace drophop
