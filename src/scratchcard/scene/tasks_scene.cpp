#include "scratchcard/scene/scratch_card_scene.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "scratchcard/task_manager.h"

namespace drophop::ScratchCard {
namespace {

constexpr Vec2 ButtonSize{250, 96};

Task& AddTask(Object& list, int index) {
  const Vec2 at{0, 165 - 186 * static_cast<float>(index)};
  Object& row = kit::Plate(list, "task" + std::to_string(index), at, {900, 166}, kit::WellStyle()).object;
  auto& task = row.Add<Task>();
  const auto addAmount = [&row](std::string_view name, rewardType type, float x) -> Text& {
    kit::Picture(row, "icon", IconOf(type), {.at = {x, 0}, .size = {92, 92}});
    return kit::Label(row, name,
                      {.at = {x + 120, 0}, .size = 56, .room = {132, 0}, .color = ColorOf(type), .align = Align::Left});
  };
  task.pointNumText = addAmount("pointNumText", rewardType::point, -380);
  kit::Picture(row, "arrow", Sprite("ui/back"), {.at = {-152, 0}, .size = {48, 48}, .color = kit::color::Lilac})
      .object.rotation = 180;
  task.MoneyNumText = addAmount("MoneyNumText", rewardType::money, -58);
  task.okBtn = kit::Button(row, "okBtn", {.label = "SWAP", .at = {300, 20}, .size = ButtonSize});
  task.okBtn->object.Find("label")->Require<Text>().style.outlineColor = kit::color::Ink;
  task.timesText = kit::Label(row, "timesText", {.at = {300, -53}, .size = 30, .color = kit::color::Lilac});
  return task;
}

void AddCashOut(Object& section, ScratchCardUIManager& ui) {
  const kit::PlateStyle style{
      .tone = kit::tone::Pink, .radius = 50, .rim = kit::color::Gold, .rimWidth = 8, .depth = 14};
  Object& banner = kit::Plate(section, "grandPrize", {0, -500}, {980, 210}, style).object;
  kit::Symbol(banner, "icon", "💰", {-385, 8}, 140);
  kit::Label(banner, "caption",
             {.text = "Grand prize", .at = {-290, 50}, .size = 42, .align = Align::Left, .outline = style.tone.edge});
  kit::Label(banner, "amount",
             {.text = "$20",
              .at = {-290, -26},
              .size = 96,
              .color = kit::color::Gold,
              .align = Align::Left,
              .outline = style.tone.edge});
  ui.cashOutBtn = kit::Button(banner, "cashOutBtn",
                              {.label = "CASH OUT", .at = {260, 6}, .size = {380, 116}, .tone = kit::tone::Orange});
}

}  // namespace

void BuildTasks(Object& section, ScratchCardUIManager& ui) {
  kit::Panel(section, {.title = "Points for Cash", .size = {980, 700}});
  auto& manager = section.Add<TaskManager>();
  for (int index = 0; index < TaskCount; ++index) manager.taskList.emplace_back(AddTask(section, index));
  manager.normalBtnSprite = manager.taskList.front()->okBtn->object.Require<Image>().sprite;
  manager.greyBtnSprite = kit::PlateSprite(ButtonSize, {.tone = kit::tone::Grey, .radius = kit::Pill, .depth = 11});
  manager.doneBtnSprite = kit::PlateSprite(ButtonSize, {.tone = kit::tone::Well,
                                                        .radius = kit::Pill,
                                                        .rim = kit::color::Mint,
                                                        .rimWidth = 4,
                                                        .depth = 0,
                                                        .gloss = false});
  AddCashOut(section, ui);
}

}  // namespace drophop::ScratchCard
