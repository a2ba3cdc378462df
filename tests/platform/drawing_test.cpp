#include <gmock/gmock.h>

#include <thread>

#include "board/balls/ball_manager.h"
#include "platform/render/offscreen.h"
#include "platform/ui/display.h"
#include "player/player_data_manager.h"
#include "scratchcard/data_manager.h"
#include "support/game.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

class Drawing : public Game {
 protected:
  static constexpr PixelSize Size{270, 480};

  Drawing() { Reset("{}", 1, Size); }

  // Draws the next frames both ways, and answers how many of their pixels differ, at most, in any one frame. With
  // `idle`, the window's way has the rest of each tick, in real time, to make ready what may be shown next.
  int MostDifferentPixels(double seconds, bool idle = false) {
    int most = 0;
    for (int64_t left = Time::TicksFor(seconds); left > 0; --left) {
      Wait(Time::Delta);
      whole.Draw(Pace::Complete);
      changes.Draw(Pace::Complete);
      std::ranges::copy(changes.MadeByLastFrame(), std::back_inserter(made));
      if (idle) Idle();
      int different = 0;
      for (int y = 0; y < Size.y; ++y) {
        for (int x = 0; x < Size.x; ++x) different += whole.PixelAt({x, y}) != changes.PixelAt({x, y});
      }
      most = std::max(most, different);
      redrawn = std::min(redrawn, changes.RedrawnShare());
    }
    return most;
  }

  // The window's way alone, for that long, with idle time after each frame.
  void PlayIdly(double seconds) {
    for (int64_t left = Time::TicksFor(seconds); left > 0; --left) {
      Wait(Time::Delta);
      changes.Draw(Pace::Smooth);
      Idle();
    }
  }
  void Idle() {
    const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / TicksPerSecond);
    changes.UseIdleTime(due);
    std::this_thread::sleep_until(due);
  }

  Offscreen whole{Size};
  Offscreen changes{Size, true};
  float redrawn = 1;
  // What the window's frames had to make themselves.
  std::vector<std::string> made;
};

// The window draws again only where the scene changed; each of its frames is still the frame drawn whole.
TEST_F(Drawing, OnlyWhatChangedIsDrawnAndTheFrameIsTheSame) {
  Launch();
  EXPECT_EQ(MostDifferentPixels(1.5), 0) << "the loading screen";
  ASSERT_TRUE(WaitUntil([this] { return Sees("welcomeUI/btnClose"); }, 8));
  EXPECT_EQ(MostDifferentPixels(1), 0) << "the welcome gift";
  Tap("welcomeUI/btnClose");
  EXPECT_EQ(MostDifferentPixels(2), 0) << "the gift's flight";
  UIManager::ins->CloseAllDialogUI();
  BallManager::ins->DropBall(30, BallType::Green);
  EXPECT_EQ(MostDifferentPixels(3), 0) << "the board, with balls";
  EXPECT_LT(redrawn, 0.5f) << "a still frame was drawn whole";
  BallManager::ins->DropBall(20, BallType::Green);
  EXPECT_EQ(MostDifferentPixels(0.5), 0) << "balls dropping";
  Tap("btnMore");
  EXPECT_EQ(MostDifferentPixels(1.5), 0) << "a dialog opening over the board, with balls behind it";
  UIManager::ins->CloseAllDialogUI();
  BallManager::ins->DropBall(20, BallType::Green);
  Tap("btnRedeem");
  EXPECT_EQ(MostDifferentPixels(2), 0) << "a page that hides the board, with balls behind it";
}

// The scratch-card screen opens on a pile dealt at that moment, whose backgrounds are drawn at random, under a foil
// that its first stroke cuts. Its largest pictures and texts, which cost a frame the most, are made while the board is
// played, and are what the frames would have made.
TEST_F(Drawing, AHiddenPageIsMadeReadyBeforeItFirstOpensAndLooksTheSame) {
  ScratchCard::DataManager::IsShowCardEnter.Set(true);
  PlayerDataManager::isGetFirstBigGift.Set(true);
  PlayerDataManager::MainGameGuideProgress.Set(1);
  Launch();
  ASSERT_TRUE(WaitUntil([] { return UIManager::ins->IsLoadingClosed(); }, 3));
  PlayIdly(3);
  made.clear();
  Tap("enterBtn");
  EXPECT_EQ(MostDifferentPixels(1.5, true), 0);
  for (const char* ready : {"art/scratchcard/backdrop.svg", "art/scratchcard/card_", "art/scratchcard/foil.svg",
                            "LUCKY SCRATCH", "MATCH 2 OR MORE TO WIN"}) {
    EXPECT_THAT(made, testing::Not(testing::Contains(testing::StartsWith(ready))));
  }
}

}  // namespace
}  // namespace drophop
