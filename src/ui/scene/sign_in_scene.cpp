#include "foundation/scene/node_kit.h"
#include "foundation/tables/table.h"
#include "platform/kit/sparkle.h"
#include "ui/scene/pages_scene.h"
#include "ui/signin/sign_ui_manager.h"
#include "ui/ui_manager.h"

namespace drophop {
namespace {

struct Coin {
  Vec2 at;
  float size, tilt;
};

constexpr Coin Heap[] = {
    {{-128, 96}, 130, 20}, {{128, 96}, 130, -20}, {{-62, 140}, 150, 10}, {{66, 146}, 150, -12}, {{0, 108}, 176, 0}};

void BuildGift(SignUIManager& screen, Vec2 at) {
  Object& gift = screen.object.AddChild("gift", at);
  kit::Glow(gift, {0, 60}, 900, kit::color::Gold.WithAlpha(0.35f));
  const kit::PictureOptions light{.at = {0, 90}, .size = {880, 880}, .color = kit::color::Gold};
  screen.nodeLight = kit::HiddenNode(kit::Picture(gift, "nodeLight", Sprite("fx/rays"), light).object);

  Object& content = gift.AddChild("giftContent");
  content.SetActive(false);
  screen.giftContent = content;
  for (const auto& [place, size, tilt] : Heap) {
    kit::Picture(content, "coin", Sprite("icons/coin"), {.at = place, .size = {size, size}}).object.rotation = tilt;
  }
  kit::Particles(content, "glints", {0, 140}, kit::Twinkle({620, 380}, 64, 9));
  Emitter confetti = kit::Confetti(520);
  confetti.playOnAwake = true;
  kit::Particles(content, "confetti", {0, 120}, confetti);
  screen.rewardCoinText = kit::Label(content, "rewardCoinText",
                                     {.at = {0, -290}, .size = 140, .room = {900, 0}, .color = kit::color::Gold});

  screen.Box = gift.AddChild("Box");
  kit::Picture(*screen.Box, "body", Sprite("shell/gift_box"), {.at = {0, -50}, .size = {400, 0}});
  screen.boxTop =
      kit::Picture(*screen.Box, "boxTop", Sprite("shell/gift_lid"), {.at = {0, 165}, .size = {444, 0}}).object;
  screen.endY = gift.AddChild("endY", {0, 365});
}

BlockManager& BuildStrip(Object& panel) {
  constexpr kit::Tone Tones[] = {kit::tone::Blue,   kit::tone::Purple, kit::tone::Pink,
                                 kit::tone::Orange, kit::tone::Green,  kit::tone::Blue};
  auto& strip = panel.Add<BlockManager>();
  kit::PlateStyle frame = kit::WellStyle(44);
  frame.rim = kit::color::Gold;
  kit::Plate(panel, "frame", {-2, 0}, {1076, 172}, frame);
  for (size_t i = 0; i < strip.signRandomBlocks.size(); ++i) {
    const Vec2 at{BlockManager::TileX(static_cast<int>(i)), 0};
    Object& tile = kit::Plate(panel, "tile", at, {164, 132}, {.tone = Tones[i], .radius = 28}).object;
    strip.signRandomBlocks[i].desText =
        kit::Label(tile, "desText", {.at = {0, 4}, .size = 62, .room = {136, 0}, .outline = Tones[i].edge});
  }
  strip.Cursor = kit::Picture(panel, "Cursor", Sprite("shell/cursor"), {.at = {0, -108}}).object;

  auto& stars = kit::Particles(panel, "stars", {0, 0}, kit::StarBurst(260, kit::color::Gold, 24));
  strip.onStop.Add(&stars, [&strip, &stars](int winner) {
    Object& tile = *strip.signRandomBlocks[static_cast<size_t>(winner)].desText->object.Parent();
    // It pulses until the screen closes.
    tween::Scale(tile, 1.2f, 0.25f).SetLoops(8, LoopType::Yoyo);
    stars.object.position = tile.position;
    stars.Play();
  });
  return strip;
}

Vrex::Entities::Button& HiddenButton(SignUIManager& screen, std::string_view name, const kit::ButtonOptions& options,
                                     void (SignUIManager::*onClick)()) {
  auto& button = kit::HiddenNode<Vrex::Entities::Button>(kit::Button(screen.object, name, options).object);
  button.pointerClick.Add(&screen, onClick);
  return button;
}

}  // namespace

void BuildSignIn(Object& canvas) {
  auto& screen = kit::Popup<SignUIManager>(canvas, "signUIManager", {});
  UIManager::ins->screens.signUIManager = screen;
  UIManager::ins->UISecondPage.emplace_back(screen.object);
  screen.signConfigs = SignConfig::ReadAll(Table::Load("json/SignConfig"));
  Object& page = screen.object;
  page.Find("dim")->Require<Image>().color.a = 0.93f;

  BuildGift(screen, {0, 130});
  kit::Ribbon(page, "ribbon", {.title = "Daily Gift", .at = {0, 800}, .size = {720, 150}, .textSize = 84});
  screen.dayText = kit::Label(page, "dayText", {.at = {0, 675}, .size = 60, .color = kit::color::Sky});

  screen.randomPanel = page.AddChild("randomPanel", {0, -350});
  screen.randomPanel->SetScale(0.94f);
  screen.randomPanel->SetActive(false);
  screen.blockManager = BuildStrip(*screen.randomPanel);

  screen.btnRandom = HiddenButton(screen, "btnRandom", {.label = "MULTIPLY", .at = {0, -630}, .size = {560, 144}},
                                  &SignUIManager::OnBtnAdB);
  Object& face = screen.btnRandom->object;
  screen.adsIcon = kit::Picture(face, "adsIcon", Sprite("ui/video"), {.at = {-208, 4}});
  screen.loadingImage = kit::Spinner(face, "loadingImage", {208, 4});
  screen.btnCollect = HiddenButton(screen, "btnCollect",
                                   {.label = "Collect", .at = {0, -815}, .size = {360, 104}, .tone = kit::tone::Purple},
                                   &SignUIManager::OnBtnGetReward);
}

}  // namespace drophop
