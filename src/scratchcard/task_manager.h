#pragma once

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scratchcard/records.h"

namespace drophop::ScratchCard {

// One row that sells cash for points.
class Task : public Component {
 public:
  Handle<Text> pointNumText, MoneyNumText, timesText;
  Handle<Button> okBtn;
  // What the row shows, and so what a tap charges and pays.
  TaskConfig curTaskConfig;

  void UpdateTask(const TaskConfig& task);
  void BtnImgToGary(bool isToGary);

 private:
  void Start() override { okBtn->onClick.Add(this, &Task::OkBtnEvent); }
  void OkBtnEvent();
};

class TaskManager : public Component {
 public:
  static inline Handle<TaskManager> ins;

  TaskManager() { ins = this; }

  std::vector<Handle<Task>> taskList;
  Sprite normalBtnSprite, greyBtnSprite;
  // A flat plate, for a task done for today.
  Sprite doneBtnSprite;

  // Prices today's tasks, and shows them all.
  void Init();
  // Greys the buttons of the tasks that are closed or too dear.
  void UpdateOKBtnImg();

 private:
  void OnEnable() override { Init(); }
};

}  // namespace drophop::ScratchCard
