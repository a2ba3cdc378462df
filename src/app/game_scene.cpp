#include "app/game_scene.h"

#include "board/scene/board_scene.h"
#include "player/owed_gains.h"
#include "player/scene/developer_scene.h"
#include "powerball/scene/powerball_scene.h"
#include "redeem/scene/redeem_scene.h"
#include "reward/scene/reward_client_scene.h"
#include "reward/scene/reward_face_scene.h"
#include "scratchcard/scene/scratch_card_scene.h"
#include "services/scene/services_scene.h"
#include "ui/scene/layers.h"
#include "ui/scene/pages_scene.h"
#include "ui/scene/shell_scene.h"

namespace drophop {

// The order here is the order of creation and of start: the services come before the board, and the interface registry
// before the heads-up display.
void BuildGameScene() {
  const Layers layers;
  BuildDeveloperTools(layers.developer);
  BuildRewardClient();
  BuildServices(layers.advert);
  BuildShell(layers);
  BuildSignIn(layers.pages);
  BuildInfoPages(layers.pages);
  BuildRedeem(layers.pages);
  BuildBoard(layers);
  BuildRewardFace(layers);
  BuildPowerballDrum();
  BuildPowerballScreen(layers);
  BuildScratchCard(layers);
  owed::RedeemAll();
}

}  // namespace drophop
