/*
 * Runs the rows that swap points for cash. `TaskManager::Init` has `DataManager` bring today's
 * tasks up to date, copies each one into its row and then picks the button images. A tap checks
 * both balances, moves the money and the points, counts the completion and calls `Init` again, so
 * that the rows show the new state. A row holds only a copy of its task, so lasting changes must
 * go to the list in `DataManager`.
 */
#include "scratchcard/task_manager.h"

#include <fmt/core.h>

#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/kit/palette.h"
#include "player/player_prefs.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/scratch_card_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "scratchcard/tip_manager.h"
#include "services/q_sdk.h"

namespace drophop::ScratchCard {

void Task::UpdateTask(const TaskConfig& task) {
  curTaskConfig = task;
  // A row of the table may hold fewer tasks than there are rows on the screen.
  object.SetActive(task.taskRewardMoney > 0);
  pointNumText->text = std::to_string(task.costPoint);
  MoneyNumText->text = DollarsText(task.taskRewardMoney);
  // A row done for today says so, where a row that is too dear only greys its button.
  const bool isDone = !task.IsOpen();
  // After one of three swaps the row reads "1/3 today".
  timesText->text =
      isDone ? std::string("Again tomorrow") : fmt::format("{}/{} today", task.todayTaskCompleteTimes, TaskTimesPerDay);
  timesText->color = isDone ? kit::color::Mint : kit::color::Lilac;
  Text& label = okBtn->object.Find("label")->Require<Text>();
  label.text = isDone ? "DONE" : "SWAP";
  label.color = isDone ? kit::color::Mint : kit::color::White;
  okBtn->interactable = !isDone;
}

// The closed state is tested first, so a finished task gets the done image whatever the flag says.
// Only the image changes here: a row that is too dear can still be tapped, and `OkBtnEvent`
// answers with a tip.
void Task::BtnImgToGary(bool isToGary) {
  const TaskManager& tasks = *TaskManager::ins;
  okBtn->object.Require<Image>().sprite = !curTaskConfig.IsOpen() ? tasks.doneBtnSprite
                                          : isToGary              ? tasks.greyBtnSprite
                                                                  : tasks.normalBtnSprite;
}

void Task::OkBtnEvent() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  ScratchCardUIManager::InvokeOpenBtn(*okBtn);
  // Both checks come before any change, so a refused swap leaves cash, points and count as they
  // were.
  const bool canPay = DataManager::CurPoint.Get() >= curTaskConfig.costPoint;
  // The balance stops at its most, and would keep the points without the cents.
  const bool fits = DataManager::CurMoney.Get() <= MoneyPref::Max - curTaskConfig.taskRewardMoney;
  const bool isSuccess = canPay && fits;
  if (isSuccess) {
    ScratchCardManager::AddMoney(curTaskConfig.taskRewardMoney);
    ScratchCardManager::AddPoint(-curTaskConfig.costPoint);
    // `taskId` is the index in today's list, and `at` throws if it is out of range. The count must
    // rise before `Init`, which copies the list back into the rows.
    ++DataManager::ins->GetTodayTaskConfig().at(static_cast<size_t>(curTaskConfig.taskId)).todayTaskCompleteTimes;
    TaskManager::ins->Init();
  } else {
    // When both checks fail, the tip about the points is the one shown.
    TipManager::ins->ShowSysTip(canPay ? "Your cash is full" : "Insufficient Points");
  }
  // Refusals are logged too. After a swap `Init` has already refreshed `curTaskConfig`, so the
  // count sent is the one the row shows now.
  Q_SDK::TaEventLog("pointExchangeMoney", {{"moneyNum", curTaskConfig.taskRewardMoney},
                                           {"isSuccess", isSuccess},
                                           {"exchangeTimes", curTaskConfig.todayTaskCompleteTimes}});
}

void TaskManager::Init() {
  DataManager::ins->UpdateCurTaskConfig();
  const TaskList& tasks = DataManager::ins->GetTodayTaskConfig();
  // There must be at least as many rows as tasks, or `at` throws.
  for (size_t i = 0; i < tasks.size(); ++i) taskList.at(i)->UpdateTask(tasks[i]);
  UpdateOKBtnImg();
}

void TaskManager::UpdateOKBtnImg() {
  for (const Handle<Task>& row : taskList) {
    // The comparison is strict: with 100 points a task that costs 100 keeps its normal button, and
    // one that costs 101 turns grey.
    row->BtnImgToGary(DataManager::CurPoint.Get() < row->curTaskConfig.costPoint || !row->curTaskConfig.IsOpen());
  }
}

}  // namespace drophop::ScratchCard
