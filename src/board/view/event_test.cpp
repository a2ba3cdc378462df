/*
 * Turns presses into dropped balls. A press drops one at once, and while it is held `Update` adds
 * up time and drops another after each interval, as long as balls remain.
 */
#include "board/view/event_test.h"

#include "board/hud/main_game_ui.h"
#include "board/view/event_trigger_listener.h"
#include "player/player_data_manager.h"

namespace drophop {
namespace {

constexpr float HoldSecondsPerBall = 0.333f;

}  // namespace

void EventTest::Start() {
  EventTriggerListener& listener = EventTriggerListener::Get(object);
  listener.onDown.Add(this, &EventTest::OnClickDown);
  listener.onUp.Add(this, &EventTest::OnClickUp);
}

void EventTest::OnClickDown(Object& /*go*/) {
  isUp = false;
  MainGameUI::ins->DropBall();
}

void EventTest::Update() {
  if (isUp || PlayerDataManager::Ball.Get() <= 0) return;
  timer += Time::Delta;
  if (timer <= HoldSecondsPerBall) return;
  MainGameUI::ins->DropBall();
  // The excess is not carried over, so a gap lasts 0.333 seconds plus part of a frame.
  timer = 0;
}

}  // namespace drophop
