/*
 * Presents a single money gain as a routine on a pooled card, which waits for each stage before
 * the next and then returns to the pool.
 */
#include "ui/effects/money_card.h"

#include "foundation/helpers/numbers.h"
#include "platform/tween/tween.h"

namespace drophop {

void MoneyCard::MoreMoneyEffect(IconPool& cards, int cents, const Object& counter, IconPool::Cues cues) {
  // The pool sets position and scale anew, which undoes the shrinking of the card's last flight.
  auto& card = cards.GetGoForPool({0, 0}, 1).Require<MoneyCard>();
  card.StartRoutine(card.Present(cents, cards.PlaceOf(counter), cards.effectMoveSpeed, std::move(cues)));
}

Routine MoneyCard::Present(int cents, Vec2 target, float speed, IconPool::Cues cues) {
  constexpr float LightTurn = -72;
  constexpr float LandingScale = 0.125f;

  ShowAmount(false);
  icon->SetScale(0);
  co_await tween::Sequence(*icon).Append(tween::Scale(*icon, 1.2f, 0.5f)).Append(tween::Scale(*icon, 1, 0.3f)).Ended();

  value->text = "+$" + DollarsText(cents);
  ShowAmount(true);
  light->rotation = 0;
  co_await tween::Rotate(*light, LightTurn, 1).Ended();
  ShowAmount(false);

  const float seconds = glm::distance(object.position, target) / speed;
  if (cues.lastDeparts) cues.lastDeparts();
  // Move and scale last equally long, so waiting for the scale alone is enough.
  tween::Move(object, target, seconds);
  co_await tween::Scale(object, LandingScale, seconds).Ended();
  if (cues.lastLands) cues.lastLands();
  // Last, since an inactive card is free to be taken again.
  object.SetActive(false);
}

void MoneyCard::ShowAmount(bool show) {
  light->SetActive(show);
  value->object.SetActive(show);
}

}  // namespace drophop
