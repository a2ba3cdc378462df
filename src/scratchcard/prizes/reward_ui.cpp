/*
 * Switches the popup to the row of the prize's kind and, for a prize that pays, starts the
 * entrance animation that `Hide` has to stop.
 */
#include "scratchcard/prizes/reward_ui.h"

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace drophop::ScratchCard {
namespace {

constexpr float TitleHeight = 364, RiseSeconds = 1.5f, LightTurnSeconds = 8;

}  // namespace

void RewardUI::Show(const Reward& reward, Sprite title) {
  object.SetActive(true);
  Object& row = *rows.at(static_cast<size_t>(reward.type));
  for (const Handle<Object>& each : rows) each->SetActive(each.Get() == &row);
  // A card that pays nothing can be dismissed at once. Otherwise the button waits 1.5 seconds,
  // until the title has finished rising.
  btnContinue->object.SetActive(!reward.Pays());
  imgTitle->object.SetActive(reward.Pays());
  imgLight->object.SetActive(reward.Pays());
  if (!reward.Pays()) return;

  row.GetInChildren<Text>()->text = reward.NumText();
  confetti->Play();

  auto& titleGroup = imgTitle->object.Require<CanvasGroup>();
  imgTitle->sprite = title;
  imgTitle->SetNativeSize();
  imgTitle->object.position = {0, 0};
  titleGroup.alpha = 0;
  tween::Fade(titleGroup, 1, RiseSeconds);
  tween::MoveY(imgTitle->object, TitleHeight, RiseSeconds).OnComplete([this] { btnContinue->object.SetActive(true); });

  imgLight->color.a = 0;
  imgLight->object.rotation = 0;
  tween::Fade(*imgLight, 1, RiseSeconds);
  // Linear, so that one turn runs into the next without slowing down at the seam.
  tween::Rotate(imgLight->object, 360, LightTurnSeconds).SetEase(Ease::Linear).SetLoops(Endless);
}

void RewardUI::Hide() {
  tween::Kill(imgTitle->object);
  tween::Kill(imgLight->object);
  object.SetActive(false);
}

}  // namespace drophop::ScratchCard
