#include "ui/scene/shell_scene.h"

#include "board/game_manager.h"
#include "board/scene/board_layout.h"
#include "foundation/effects/q_camera_fixed.h"
#include "foundation/sound/q_audio_manager.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"
#include "player/property_manager.h"
#include "ui/tips_ui.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

TipsUI& BuildToast(Object& canvas) {
  const kit::PlateStyle style{.tone = kit::tone::Well, .radius = 48, .rim = kit::color::Gold, .gloss = false};
  constexpr Vec2 OneLine{920, 112}, TwoLines{920, 164};
  Image& plate = kit::Plate(canvas, "tipsUI", {0, -180}, TwoLines, style);
  auto& toast = plate.object.Add<TipsUI>();
  toast.text = kit::Paragraph(toast.object, "text", {.at = {0, 4}, .size = 46, .room = {840, 124}});
  toast.plate = plate;
  toast.plates = {{{OneLine, kit::PlateSprite(OneLine, style)}, {TwoLines, plate.sprite}}};
  return toast;
}

}  // namespace

void BuildShell(const Layers& layers) {
  Object& root = Scene::Current().Root();
  Object& camera = root.AddChild("camera", layout::CameraCentre);
  camera.Add<Camera>();
  camera.Add<Q_CameraFixed>();
  kit::Picture(layers.backdrop, "sky", Sprite("shell/backdrop"));

  root.AddChild("audioManager").Add<Q_AudioManager>();
  auto& game = root.AddChild("gameManager").Add<GameManager>();
  root.AddChild("propertyManager").Add<PropertyManager>().isTestMin = Settings::Current().developer.isTestMin;
  auto& ui = root.AddChild("uiManager").Add<UIManager>();
  ui.game = game;

  BuildCountersBar(layers.counters, ui);
  BuildEffects(layers, game, ui);
  BuildWelcomeGift(layers.pages, ui);
  BuildClipPopups(layers.curtain, ui);
  BuildLoadingScreen(layers.curtain, ui);
  ui.tipsUI = BuildToast(layers.toast);
}

}  // namespace drophop
