#pragma once

#include <string>
#include <vector>

#include "board/holes/slots_prop.h"
#include "board/obstacles/obstacle_type.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drophop {

class EffNode;

// One bottom hole. It shows a prize, pays it to the ball that falls in, and then draws the next.
class SlotsController : public Component {
 public:
  // Seconds for which a hole that has paid lets balls through.
  static constexpr float cd = 0.4f;

  // Keeps its prize, and has no cool-down.
  bool dontChangeType = false;
  Handle<Image> icon;
  // On a canvas, at `txtQtyOffset` world units from the hole.
  Handle<Text> txtQty;
  Vec2 txtQtyOffset{0, 0};
  Handle<EffNode> psInHole, psInHoleContinue, psInHoleArrow;
  // Holds spare pictures for tips; may be empty.
  Handle<Object> tipsIcon;
  // Lit: one third of a slot-machine spin.
  bool isTriggerSlot = false;

  const SlotsProp& GetSlotsProp() const { return slotsProp; }
  void SetSlotsProp(const SlotsProp& prize);
  // Draws the next prize.
  void RandomType();

  // `collision` is the ball, or null for a prize without one.
  void BallInSlots(Collider* collision);
  void ShowHoleEffect();
  void ResetTriggerState();
  // The first spare tip picture that is folded away; null when there is none.
  Image* GetTipsIcon() const;

  // How many blocks of a kind the idle angel brings at the player's balance.
  static int GetPropsCount(ObstacleType kind);
  // Takes a random element out of the list; -1 when it is empty.
  static int GetRandomNumInList(std::vector<int>& list);

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  void Light();
  void Pay();
  void CoolDown();
  void SetPrizeShown(bool isShown);
  void SetIconAndTip();
  void GenerateEffect(ObstacleType kind);
  void ShowBigTips(const std::string& txt, Color color);
  // Shows what a ball paid; while the last gain's text is still up, the new one adds to it, so that a jet of balls
  // shows one growing sum in place of a pile of texts.
  void ShowGain(int quantity, bool isMoney);
  static SlotsProp GetSpecialSlotsProp();

  SlotsProp slotsProp;
  bool canInSlots = true;
  Handle<Text> bigTip;
  int bigTipSum = 0;
  bool isBigTipMoney = false;
};

}  // namespace drophop
