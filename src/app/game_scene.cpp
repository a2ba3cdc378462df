#include "app/game_scene.h"

#include "board/scene/board_scene.h"
#include "powerball/scene/powerball_scene.h"
#include "reward/scene/reward_client_scene.h"
#include "services/scene/services_scene.h"
#include "ui/scene/layers.h"
#include "ui/scene/pages_scene.h"
#include "ui/scene/shell_scene.h"

namespace drophop {

// The order here is the order of creation and of start: the services come before the board, and the interface registry
// before the heads-up display.
void BuildGameScene() {
  const Layers layers;
  BuildRewardClient();
  BuildServices(layers.advert);
  BuildShell(layers);
  BuildSignIn(layers.pages);
  BuildInfoPages(layers.pages);
  BuildBoard(layers);
  BuildPowerballDrum();
  BuildPowerballScreen(layers);
}

}  // namespace drophop
