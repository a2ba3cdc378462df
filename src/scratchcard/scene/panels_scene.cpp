/*
 * Builds three popups and hands them to the `ScratchCardUIManager`: the guide to the prizes, the
 * settlement of leftover points and the notice that time is up. Each builder creates the popup
 * with its component, adds the fixed wording and ties a button to one of the component's methods.
 * Texts whose content varies are created blank and stored in the component for it to fill.
 */
#include <fmt/core.h>

#include "platform/kit/sparkle.h"
#include "scratchcard/panels.h"
#include "scratchcard/scene/scratch_card_scene.h"
#include "scratchcard/scratch_card_ui_manager.h"

namespace drophop::ScratchCard {
namespace {

// The room suits two lines at size 42; a third would need at least 126 of the 110 available.
void AddNote(Object& page, std::string text, float y) {
  kit::Paragraph(page, "note",
                 {.text = std::move(text), .at = {0, y}, .size = 42, .room = {760, 110}, .color = kit::color::Lilac});
}

Object& BuildRewardDetails(Object& screen) {
  struct Prize {
    rewardType type;
    std::string name, use;
  };
  const Prize prizes[] = {{rewardType::coin, "Coins", "Go straight to your balance."},
                          {rewardType::money, "Cash", "Play money. It buys more cards, too."},
                          {rewardType::point, "Points", "Swap them for cash in the daily tasks."}};
  const kit::PageOptions options{.title = "Prizes", .size = {920, 1120}};
  auto& panel = kit::Popup<RewardDetailsPanel>(screen, "RewardDetailsPanel", options);
  AddNote(panel.object, "Find two or more of a symbol to win.\nThe more that match, the bigger the prize!", 390);
  float y = 215;
  for (const auto& [type, name, use] : prizes) {
    Object& row = kit::Plate(panel.object, "row", {0, y}, {820, 170}, kit::WellStyle()).object;
    kit::Picture(row, "icon", IconOf(type), {.at = {-320, 0}, .size = {124, 124}});
    kit::Label(row, "name", {.text = name, .at = {-235, 30}, .size = 54, .color = ColorOf(type), .align = Align::Left});
    kit::Paragraph(row, "use", {.text = use, .at = {75, -34}, .size = 38, .room = {620, 46}, .align = Align::Left});
    // The rows are 170 high, so a step of 192 leaves 22 between them. They sit at 215, 23 and
    // -169, and the last ends at -254, above the closing note.
    y -= 192;
  }
  // The number of points follows the constant used for the settlement, while the three days are
  // plain wording that must be edited by hand.
  AddNote(panel.object,
          fmt::format("After three days, each point left becomes a coin, and every {} also pay a cent.",
                      ForciblSettlement::PointsPerCent),
          -390);
  kit::CloseButton(panel.object, "btnClose", options.Corner()).onClick.Add(&panel, &RewardDetailsPanel::OnBtnClose);
  return panel.object;
}

Object& BuildSettlement(Object& screen) {
  auto& panel =
      kit::Popup<ForciblSettlement>(screen, "ForcibleSettlementPanel", {.title = "Settlement", .size = {900, 1040}});
  Object& page = panel.object;
  AddNote(page, "The last round is over.\nYour leftover points have been converted.", 375);
  kit::Rays(page, {0, 200}, 360, ColorOf(rewardType::point));
  kit::Picture(page, "icon", IconOf(rewardType::point), {.at = {0, 210}, .size = {170, 170}});
  panel.pointText =
      kit::Label(page, "pointText", {.at = {0, 75}, .size = 84, .room = {600, 0}, .color = ColorOf(rewardType::point)});
  // The back sprite is reused with a quarter turn, between the points above and their two shares
  // below.
  kit::Picture(page, "arrow", Sprite("ui/back"), {.at = {0, -5}, .size = {56, 56}, .color = kit::color::Lilac})
      .object.rotation = 90;
  // Each well is 370 wide, so placing them at -200 and 200 leaves a gap of 30 in the middle.
  const auto addShare = [&page](std::string_view name, rewardType type, float x) -> Text& {
    Object& well = kit::Plate(page, "share", {x, -165}, {370, 230}, kit::WellStyle()).object;
    kit::Picture(well, "icon", IconOf(type), {.at = {0, 40}, .size = {120, 120}});
    return kit::Label(well, name, {.at = {0, -62}, .size = 68, .room = {320, 0}, .color = ColorOf(type)});
  };
  panel.coinText = addShare("coinText", rewardType::coin, -200);
  panel.moneyText = addShare("moneyText", rewardType::money, 200);
  // Unlike the prize guide, this page is given no close button here; collecting is the way on.
  kit::Button(panel, "collectBtn", {.label = "COLLECT", .at = {0, -390}, .size = {520, 136}},
              &ForciblSettlement::collectBtnClickEvent);
  return page;
}

Object& BuildLockOut(Object& screen) {
  auto& panel = kit::Popup<ForcibleOut>(screen, "ForcibleOutPanel", {.title = "Time's Up!", .size = {880, 860}});
  kit::Glow(panel.object, {0, 170}, 460, kit::color::Violet);
  kit::Symbol(panel.object, "icon", "⏳", {0, 170}, 230);
  panel.contentText = kit::Paragraph(panel.object, "contentText", {.at = {0, -80}, .size = 54, .room = {620, 150}});
  kit::Button(panel, "okBtn", {.label = "OK", .at = {0, -285}}, &ForcibleOut::okBtnClickEvent);
  return panel.object;
}

}  // namespace

void BuildPanels(Object& screen, ScratchCardUIManager& ui) {
  ui.RewardDetailsPanel = BuildRewardDetails(screen);
  ui.ForcibleSettlementPanel = BuildSettlement(screen);
  ui.ForcibleOutPanel = BuildLockOut(screen);
}

}  // namespace drophop::ScratchCard
