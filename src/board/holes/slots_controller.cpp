/*
 * Runs a bottom hole through its cycle: a ball falls in, the hole lights up, the prize is paid,
 * the hole goes blank for a moment and a new prize appears. BallInSlots calls Light, Pay and
 * CoolDown in that order, so the ball gets the prize that was on show and not the next one.
 * RandomType draws by the player's money, asks BottomSlotsManager what is held back, and ends in
 * SetSlotsProp, which renews label and icon. While canInSlots is false, balls pass through unpaid.
 */
#include "board/holes/slots_controller.h"

#include "board/balls/ball_manager.h"
#include "board/game_manager.h"
#include "board/holes/bottom_slots_manager.h"
#include "board/obstacles/obstacle_manager.h"
#include "board/slots/slot_machine_manager.h"
#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "player/debug_log_page.h"
#include "player/player_data_manager.h"
#include "reward/reward_gift_sdk.h"
#include "services/q_sdk.h"
#include "ui/effects/eff_node.h"

namespace drophop {
namespace {

using enum SlotsType;
using Player = PlayerDataManager;

constexpr Color CoinTipColor{1, 0.92f, 0.016f}, MoneyTipColor{0, 1, 0};
constexpr Vec2 BigTipRise{0, 200};
// About the span from one hole to the next: a longer sum shrinks rather than reach its neighbour's.
constexpr float BigTipWidth = 300;

// What a special draw gives once the day's special prizes are used up.
constexpr SlotsProp SpareSpecialPrizes[] = {{AddBall, 1}, {AddCoin, 100}};

// The balances up to which the idle angel brings three, two and one block.
constexpr std::array LightCoinBands{2'000'000, 3'500'000, 4'500'000};
// In cents: 4500 still brings three blocks, 4501 brings two, and 9001 brings none.
constexpr std::array IceMoneyBands{4500, 7500, 9000};

// Counts the limits that the balance does not exceed. With 3,000,000 coins the first limit is
// passed and the other two hold, which makes two blocks. A negative balance, or one above the last
// limit, gives 0 and an error in the log.
int BlocksFor(int balance, const std::array<int, 3>& bands, std::string_view complaint) {
  const auto count = balance < 0 ? 0 : std::ranges::count_if(bands, [&](int upTo) { return balance <= upTo; });
  if (count == 0) Log::Error("{}{}", complaint, balance);
  return static_cast<int>(count);
}

// Money is written in dollars, coins and balls as plain numbers. Other prizes show no amount, even
// ReplaceObstacleToMoney, whose quantity counts blocks.
std::string LabelOf(const SlotsProp& prize) {
  if (prize.addQty <= 0) return "";
  if (prize.type == AddMoney) return DollarsText(prize.addQty);
  return prize.type == AddCoin || prize.type == AddBall ? std::to_string(prize.addQty) : "";
}

// The hole counts from 0, its line on the overlay from 1; an index past the third is ignored.
void ShowInDebugOverlay(size_t hole, SlotsType type) {
  if (!DebugLogPage::ins) return;
  const std::array lines{DebugLogPage::ins->Hole1, DebugLogPage::ins->Hole2, DebugLogPage::ins->Hole3};
  if (hole < lines.size()) lines[hole]->text = fmt::format("洞{}=={}", hole + 1, NameOf(type));
}

void PlayFor(EffNode& effect, float seconds) {
  // An earlier play must not cut this one short.
  effect.StopTweens(false);
  effect.Create(true);
  effect.PlayOnceStop(seconds);
}

}  // namespace

void SlotsController::Start() {
  // The label is on a canvas, so the world point is turned into a screen point. This is done once:
  // a hole or camera that moves later does not take the label along.
  txtQty->object.position = Camera::main->WorldToScreen(object.WorldPosition() + txtQtyOffset);
}

void SlotsController::SetSlotsProp(const SlotsProp& prize) {
  // Stored first, because SetIconAndTip reads the prize from the field.
  slotsProp = prize;
  ShowInDebugOverlay(object.SiblingIndex(), prize.type);
  txtQty->text = LabelOf(prize);
  SetIconAndTip();
}

// Reads the prize at the moment of the call. A type without an entry in the attribute list leaves
// the hole without a picture.
void SlotsController::SetIconAndTip() {
  const SlotsPropAttribute* attribute = BottomSlotsManager::ins->GetAdBtnAttributeByType(slotsProp.type);
  icon->SetEnabled(attribute != nullptr);
  if (attribute) icon->sprite = attribute->icon;
}

void SlotsController::RandomType() {
  // After a cool-down the same prize then comes up again.
  if (RewardGiftSDK::IsRewardClosed()) return Log::Info("The reward service is closed: the hole keeps its prize");
  BottomSlotsManager& holes = *BottomSlotsManager::ins;
  const auto& row = holes.slotsPropConfig.RowFor(Player::Money.Get());
  SlotsProp prize = Q_Mathf::GetRandNum(row, &SlotsProp::probability);
  // Prizes other than the generate prizes pass this test, so one draw is enough for them.
  const bool isRedrawn = !holes.isCanRefreshEelement(prize.type);
  // Something is left to draw, since ReadPrizeTable demands a weight above 0 on a prize that is no
  // generate prize. With weights of 60 for coins, 30 for money and 10 for a boom that is held
  // back, coins now come up in two draws of three and money in one.
  if (isRedrawn) {
    // One draw without the prizes that are held back has the odds of drawing until another comes up.
    prize = Q_Mathf::GetRandNum(
        row, [&](const SlotsProp& entry) { return holes.isCanRefreshEelement(entry.type) ? entry.probability : 0; });
  }

  // Kept before a special prize replaces the drawn one, so analytics gets both: a Special that
  // turns into money is reported with Special as its reward and AddMoney as its content.
  const std::string drawnName = NameOf(prize.type);
  const bool isSpecial = prize.type == Special;
  if (isSpecial) prize = GetSpecialSlotsProp();
  const std::string givenName = NameOf(prize.type);
  Q_SDK::TaEventLog("ball_holed", {{"reward_id", drawnName},
                                   {"isSpecial", isSpecial},
                                   {"specialContent", isSpecial || isRedrawn ? PropertyValue(givenName) : nullptr},
                                   {"todayBottomHoleRefreshTimes", Player::TodayBottomHoleRefreshTimes.Add(1)}});
  // The money balance is reported in whole dollars, with the cents cut off: 1299 is sent as 12.
  if (isSpecial) {
    Q_SDK::TaEventLog("specialHole", {{"specialHoleTimes", Player::TodaySpecialHoleTriggerTimes.Add(1)},
                                      {"rewardType", givenName},
                                      {"triggerCoin", Player::Coin.Get()},
                                      {"triggerMoney", Player::Money.Get() / 100},
                                      {"todayOnlineTime", Player::TodayOnlineTime.Get()}});
  }
  SetSlotsProp(prize);
}

// Takes the row's prizes in their order, without a draw; the day's count of used prizes is the
// index of the next. In a row of four, a count of 2 gives the third prize, and from 4 on a spare
// one is picked. The count is shared by all rows, so it carries over when the balance moves to
// another row.
SlotsProp SlotsController::GetSpecialSlotsProp() {
  const auto& row = BottomSlotsManager::ins->slotsPropSpecialConfig.RowFor(Player::Money.Get());
  const auto used = static_cast<size_t>(Player::TodaySpecialWaterPipeUseTimes.Get());
  if (used >= row.size()) return Random::Pick(SpareSpecialPrizes);
  // Spare prizes do not get this far, so they leave the count as it is.
  Player::TodaySpecialWaterPipeUseTimes.Add(1);
  return row[used];
}

void SlotsController::OnTriggerEnter(Collider& other) {
  // The tag is what lets BallInSlots require a BallController on the object.
  if (other.object.tag == BallController::Tag) BallInSlots(&other);
}

void SlotsController::BallInSlots(Collider* collision) {
  constexpr std::string_view Trigger = "ballEnterBottomSlot";
  // A ball that is turned away here or by the next test is not removed: it falls on, unpaid.
  if (!canInSlots) return Q_SDK::FunctionTrigger(Trigger, "Cd_false", false);
  if (GameManager::ins->currentGameViewType != GameViewType::MainGame) {
    return Q_SDK::FunctionTrigger(Trigger, "NotMainGame", false);
  }
  Q_SDK::FunctionTrigger(Trigger, "TriggerSuc");

  Light();
  Pay();
  GenerateEffect(ObstacleType::iceMoney);
  // Without a cool-down canInSlots stays true, so the next ball is paid the same prize at once.
  if (!dontChangeType) CoolDown();
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::InBottomSlots);
  if (collision) collision->object.Require<BallController>().Kill();
}

// A hole that is already lit, a running machine or a closed reward service gets a flash of one
// second and adds nothing towards a spin.
void SlotsController::Light() {
  if (isTriggerSlot || SlotMachineManager::ins->isRun || RewardGiftSDK::IsRewardClosed()) return PlayFor(*psInHole, 1);
  isTriggerSlot = true;
  psInHoleContinue->Create(true);
  psInHoleContinue->Play();
  // Comes after the flag is set, because the check covers this hole as well.
  BottomSlotsManager::ins->JudgeIsTriggerSlot();
}

// Coins and money are written to the wallet and also shown above the hole; the other prizes leave
// their display to the managers they call. The generate prizes can be on show, so a ball may well
// land on one.
void SlotsController::Pay() {
  const int quantity = slotsProp.addQty;
  switch (slotsProp.type) {
    case StartMachineSlots: return SlotMachineManager::ins->StartMachine(false, false, SlotTriggerType::slot);
    case AddCoin: GameManager::ins->AddCoin(quantity, "bottomHole"); return ShowGain(quantity, false);
    case AddMoney: GameManager::ins->AddMoney(quantity, "bottomHole"); return ShowGain(quantity, true);
    case AllEntityToCoin: return ObstacleManager::ins->AllEntityToCoin();
    case AllEmptyToCoin: return ObstacleManager::ins->AllEmptyToCoin();
    case ReplaceObstacleToMoney: return ObstacleManager::ins->EntityToMoney(quantity);
    case AddBall: return BallManager::ins->ScatterBalls(quantity);
    case InPowerBall: return GameManager::ins->InBlColorBallGame("bottomSlots_inPowerball", false);
    case GenerateLightCoin:
    case GenerateIceMoney:
    case GenerateBoom:
    case Special: return Log::Info("A ball has taken the hole prize {}, which pays nothing", NameOf(slotsProp.type));
  }
}

// Blocks and hides the hole at once, then opens it again after `cd` seconds. The showing and the
// new draw share one callback, so the picture that grows from nothing is already the new prize.
void SlotsController::CoolDown() {
  SetPrizeShown(false);
  After(cd, [this] {
    SetPrizeShown(true);
    RandomType();
  });
}

// The hole takes balls from the start of the quarter-second growth, not from its end.
void SlotsController::SetPrizeShown(bool isShown) {
  canInSlots = isShown;
  for (Object* part : {&icon->object, &txtQty->object}) {
    part->SetActive(isShown);
    if (!isShown) continue;
    part->SetScale(0);
    tween::Scale(*part, 1, 0.25f).SetEase(Ease::OutBack);
  }
}

void SlotsController::GenerateEffect(ObstacleType kind) {
  BottomSlotsManager::ins->tempFlyListAdd(kind);
  PlayFor(*psInHole, 2);
  PlayFor(*psInHoleArrow, 2);
}

void SlotsController::ShowHoleEffect() {
  PlayFor(*psInHole, 2);
  // The icon is set from whatever prize the hole holds one second later, so a draw made in the
  // meantime is respected.
  After(1, [this] { SetIconAndTip(); });
}

void SlotsController::ResetTriggerState() {
  psInHoleContinue->Stop();
  psInHoleContinue->Destroy(true);
  isTriggerSlot = false;
}

Image* SlotsController::GetTipsIcon() const {
  if (!tipsIcon) return nullptr;
  for (const Object* spare : tipsIcon->Children()) {
    // The scale must be exactly 0, so a picture that is still shrinking is not taken.
    if (spare->scale.x == 0) return spare->Get<Image>();
  }
  return nullptr;
}

void SlotsController::ShowBigTips(const std::string& txt, Color color) {
  // A hole whose label is empty shows no gain text either.
  if (txtQty->text.empty()) return;
  // Changed on a copy, so the hole's own label keeps its size and outline.
  TextStyle style = txtQty->style;
  style.size *= 2;
  style.outline *= 1.5f;
  style.outlineColor = {0, 0, 0};
  // Put beside the label and not under it, because the cool-down switches the label off, and a
  // child would vanish with it.
  Object& tip = txtQty->object.Parent()->AddChild("bigTip", txtQty->object.position, {BigTipWidth, 0});
  Text& text = tip.Add<Text>(txt, style);
  text.color = color;
  tip.SetScale(0);
  // The text grows and rises for one second, begins to fade at 1.7 and is destroyed at 2, unless
  // ShowGain puts the end off.
  tween::Scale(tip, 1, 1);
  tween::MoveBy(tip, BigTipRise, 1);
  tween::Fade(text, 0, 0.3f).SetDelay(1.7f).OnComplete([&tip] { tip.Destroy(); });
  bigTip = text;
}

// Two gains of 100 coins in quick succession read "+100" and then "+200". A gain of the other kind
// starts a new sum, since coins and cents cannot be added up.
void SlotsController::ShowGain(int quantity, bool isMoney) {
  const bool joins = bigTip && isBigTipMoney == isMoney;
  bigTipSum = joins ? bigTipSum + quantity : quantity;
  isBigTipMoney = isMoney;
  const std::string txt = isMoney ? "+$" + DollarsText(bigTipSum) : fmt::format("+{}", bigTipSum);
  if (!joins) {
    // The old text goes first, or the two would lie over each other.
    if (bigTip) bigTip->object.Destroy();
    return ShowBigTips(txt, isMoney ? MoneyTipColor : CoinTipColor);
  }
  // The sum stays up a while longer.
  Text& text = *bigTip;
  Object& tip = text.object;
  text.text = txt;
  // Stops the fade, which runs on the text; the growth and rise run on its object and go on. The
  // alpha is set back because the fade may have begun. The text now disappears 1.5 seconds after
  // the latest gain.
  tween::Kill(text);
  text.color.a = 1;
  tween::Fade(text, 0, 0.3f).SetDelay(1.2f).OnComplete([&tip] { tip.Destroy(); });
}

// Coins decide the number of lightCoin blocks and money that of iceMoney blocks; a boom comes
// singly at any balance, and other kinds give 0.
int SlotsController::GetPropsCount(ObstacleType kind) {
  switch (kind) {
    case ObstacleType::lightCoin: return BlocksFor(Player::Coin.Get(), LightCoinBands, "金币超出或者异常，当前金币==");
    case ObstacleType::iceMoney: return BlocksFor(Player::Money.Get(), IceMoneyBands, "美元超出或者异常，当前美分==");
    case ObstacleType::boom: return 1;
    default: return 0;
  }
}

int SlotsController::GetRandomNumInList(std::vector<int>& list) {
  if (list.empty()) {
    Log::Error("传入的集合元素个数为0");
    return -1;
  }
  const int drawn = Random::Pick(list);
  // Removes one element even if the value occurs more than once: drawing 7 from 3, 7, 7 leaves 3
  // and 7.
  list.erase(std::ranges::find(list, drawn));
  return drawn;
}

}  // namespace drophop
