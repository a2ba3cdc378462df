#pragma once

#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace drophop::ScratchCard {

// Turns the points that are left from the last period into coins and cents.
class ForciblSettlement : public Component {
 public:
  static constexpr int PointsPerCent = 200;

  Handle<Text> pointText, coinText, moneyText;

  void collectBtnClickEvent();

 private:
  void OnEnable() override { SetPanelContent(); }
  void SetPanelContent();

  int addCoin = 0;
  int addMoney = 0;  // cents
};

// Sends the player back to the board while a period is being settled.
class ForcibleOut : public Component {
 public:
  Handle<Text> contentText;

  void okBtnClickEvent();

 private:
  void OnEnable() override { contentText->text = "    System settlement please come back later"; }
};

// Explains the prizes.
class RewardDetailsPanel : public Component {
 public:
  void OnBtnClose() { object.SetActive(false); }
};

}  // namespace drophop::ScratchCard
