#pragma once

#include "board/game_manager.h"
#include "player/player_data_manager.h"
#include "support/game.h"
#include "ui/ui_manager.h"

namespace drophop {

// The game of a player who has had the welcome gift and the guide.
class ReturningPlayer : public Game {
 protected:
  using Player = PlayerDataManager;

  // Launches, and waits for the loading screen to close.
  void Play() {
    Player::isGetFirstBigGift.Set(true);
    Player::MainGameGuideProgress.Set(1);
    Launch();
    ASSERT_TRUE(WaitUntil([] { return UIManager::ins->IsLoadingClosed(); }, 3));
  }
};

}  // namespace drophop
