/*
 * Runs the panels that come up around a settlement. Opening the settlement panel works out the
 * amounts; collecting works them out again, starts the payout, logs it and only then clears the
 * points, as the log still reads them.
 */
#include "scratchcard/panels.h"

#include "foundation/helpers/numbers.h"
#include "foundation/sound/q_audio_manager.h"
#include "scratchcard/data_manager.h"
#include "scratchcard/prizes/effect_manager.h"
#include "scratchcard/scratch_card_ui_manager.h"
#include "services/q_sdk.h"

namespace drophop::ScratchCard {

void ForciblSettlement::SetPanelContent() {
  const int points = DataManager::CurPoint.Get();
  addCoin = points;
  // 1,250 points are worth 1,250 coins and 6 cents, the division dropping the last 50 points.
  addMoney = points / PointsPerCent;
  pointText->text = std::to_string(points);
  coinText->text = std::to_string(addCoin);
  moneyText->text = DollarsText(addMoney);
}

void ForciblSettlement::collectBtnClickEvent() {
  Q_AudioManager::ins->PlayAudio(AUDIOTYPE::ButtonClick);
  // Points that were still in the air when the panel opened are settled too.
  SetPanelContent();
  // Only starts the payout: the balances rise as the icons land.
  EffectManager::ins->SettlementEffect(addCoin, addMoney);
  Q_SDK::TaEventLog("forcibleSettlement", {{"lastPeriodPoint", DataManager::CurPoint.Get()},
                                           {"settlemenCoin", addCoin},
                                           {"settlemenMoney", addMoney / 100.0}});
  ScratchCardUIManager::ins->SetPoint(0);
  object.SetActive(false);
  DataManager::IsSettlementReward.Set(true);
}

// Going back plays the click.
void ForcibleOut::okBtnClickEvent() {
  object.SetActive(false);
  ScratchCardUIManager::ins->backBtnEvent();
}

}  // namespace drophop::ScratchCard
