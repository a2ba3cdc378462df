#include "board/scene/board_scene.h"

#include "board/hud/main_game_ui.h"
#include "board/powerups/btn_ad_controller.h"
#include "board/view/board_overlay.h"
#include "board/view/check_reward_card_status.h"
#include "board/view/event_test.h"
#include "board/view/main_game_view.h"
#include "foundation/nodes/button.h"
#include "platform/kit/kit.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"
#include "platform/ui/placement.h"
#include "ui/display_currency.h"
#include "ui/loading_ui.h"
#include "ui/scene/ticker_strip.h"
#include "ui/ticker/zeroruz_barrage_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

constexpr Vec2 Gravity{0, -19};

// Keeps everything of the board, balls about to drop among them, under the counters bar and between the sides of the
// least screen, whatever margin a taller or wider window adds. The cabinet's foot may run down to any window's bottom.
class BoardArea : public Component {
  void Compose(Placement& placement) const override {
    const Rect Area{layout::ToWorld({-540, -10'000}), layout::ToWorld({540, 810})};
    placement.clip = placement.clip.Intersection(placement.toCanvas.Bounds(Area));
  }
};

// All above the console, on any screen. It lies behind everything else, so every button comes first.
void BuildInputSurface(Object& overlay) {
  constexpr Vec2 Size{1600, 2200};
  Object& surface = overlay.AddChild("inputSurface", {0, layout::Field.min.y + Size.y / 2}, Size);
  surface.Add<Canvas>(-2);
  surface.Add<EventTest>();
}

CanvasGroup& BuildTicker(Object& overlay) {
  Object& ticker = overlay.AddChild("ticker", layout::Ticker.Centre());
  ticker.Add<ZeroruzBarrageUI>().scroller = BuildTickerStrip(ticker, layout::Ticker.Size(), "$100");
  return ticker.Add<CanvasGroup>();
}

void BuildGate(Object& board) {
  const UIManager& ui = *UIManager::ins;
  const Object& powerBall = ui.mainGameUI->btnPowerBall->object;
  auto& gate = board.Add<CheckRewardCardStatus>();
  gate.blColorBallTitleText = powerBall.Find("title")->Require<Text>();
  gate.blColorBallBtnInfo = powerBall.Find("info");
  gate.money = ui.displayCurrency->btnMoney->object.GetOrAdd<Vrex::Entities::Button>();
  gate.adButton = BtnAdController::ins->object;
  gate.loadingInfo = ui.screens.loadingUI->txt_i;
}

}  // namespace

Image& WorldPicture(Object& parent, std::string_view name, Sprite sprite, Vec2 at, float z) {
  Image& image = kit::Picture(parent, name, sprite, {.at = at, .size = sprite.Size() / CanvasUnitsPerWorldUnit});
  image.object.z = z;
  return image;
}

void BuildBoard(const Layers& layers) {
  Object& board = Scene::Current().Root().AddChild("board");
  board.Add<PhysicsWorld>(Gravity).substeps = 2;
  board.Add<BoardArea>();
  board.Add<MainGameView>().view = board;
  Object& overlay = kit::Group(layers.surface, "boardOverlay");
  overlay.Add<BoardOverlay>(board);

  BuildInputSurface(overlay);
  BuildCabinet(board);
  BuildBalls(board);
  BuildObstacleField(board);
  BuildHoles(board, overlay);
  BuildCollectorBar(overlay);
  CanvasGroup& ticker = BuildTicker(overlay);
  BuildBoardHud(layers, board);
  UIManager::ins->mainGameUI->ticker = ticker;
  BuildSlotMachine(layers, board);
  BuildRewardList(layers.pages);
  BuildPowerUps(layers);
  BuildAngel(layers, board);
  BuildGate(board);
}

}  // namespace drophop
