#include "board/balls/ball_manager.h"
#include "platform/render/offscreen.h"
#include "platform/ui/display.h"
#include "support/game.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

class Drawing : public Game {
 protected:
  static constexpr PixelSize Size{270, 480};

  Drawing() { Reset("{}", 1, Size); }

  // Draws the next frames both ways, and answers how many of their pixels differ, at most, in any one frame.
  int MostDifferentPixels(double seconds) {
    int most = 0;
    for (int64_t left = Time::TicksFor(seconds); left > 0; --left) {
      Wait(Time::Delta);
      whole.Draw(Pace::Complete);
      changes.Draw(Pace::Complete);
      int different = 0;
      for (int y = 0; y < Size.y; ++y) {
        for (int x = 0; x < Size.x; ++x) different += whole.PixelAt({x, y}) != changes.PixelAt({x, y});
      }
      most = std::max(most, different);
      redrawn = std::min(redrawn, changes.RedrawnShare());
    }
    return most;
  }

  Offscreen whole{Size};
  Offscreen changes{Size, true};
  float redrawn = 1;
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

}  // namespace
}  // namespace drophop
