/*
 * Runs the visual effects in a bare scene and checks where things end up and what is left behind.
 * Each test spawns a component, lets time pass or resizes the display, and reads positions, child
 * counts or handles. A Handle turns false once its object is destroyed, which is how the tests see
 * an effect clean up after itself.
 */
#include <algorithm>

#include "foundation/effects/q_auto_destroy.h"
#include "foundation/effects/q_auto_hide_by_camera.h"
#include "foundation/effects/q_camera_fixed.h"
#include "foundation/effects/q_coin_paritcle.h"
#include "foundation/effects/q_event_trigger_helper.h"
#include "foundation/effects/q_text_mesh_outline.h"
#include "foundation/effects/ui_currency_collect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display.h"
#include "support/bare_scene.h"

namespace drophop {
namespace {

using Effects = BareScene;

TEST_F(Effects, FlyingCoinsArriveAndOnlyFreeOnesAreReused) {
  auto& coins = Spawn<Q_CoinParitcle>();
  // Away from the origin, so that a mix-up of local and world positions would show in the landing
  // point.
  coins.object.position = {30, 40};
  coins.coinItem = [](Object& item) {
    item.Add<CanvasGroup>();
    item.AddChild("Icon").Add<Image>();
  };
  const auto flying = [&] { return std::ranges::count_if(coins.object.Children(), &Object::IsActive); };
  const Vec2 counter{300, 800};

  coins.LuanchCoin(3, {0, 0}, counter, true, false);
  EXPECT_EQ(flying(), 5);
  // A count of 0 still sends one coin. The first five are in the air, so it needs a new item: 5 +
  // 1 = 6.
  coins.LuanchCoin(0, {0, 0}, counter, false, false);
  EXPECT_EQ(flying(), 6);
  Wait(1.1);
  EXPECT_EQ(flying(), 0);
  // The icon inside the item makes the flight, so its position is the one compared.
  for (Object* item : coins.object.Children()) EXPECT_LT(glm::distance(item->Child(0).WorldPosition(), counter), 0.1f);
  coins.LuanchCoin(2, {0, 0}, counter, false, true);
  // All six have landed, so two of them are used again and no child is added.
  EXPECT_EQ(coins.object.ChildCount(), 6u);
}

TEST_F(Effects, CurrencyBurstsGathersAndPlaysOneAtATime) {
  auto& effect = Spawn<UICurrencyCollect>();
  effect.icon = Spawn<Image>();
  effect.object.position = {0, -100};
  effect.icon->object.position = {400, 700};
  scene.Tick();

  for (auto [count, icons] : {std::pair{150, effect.maxIcon}, {99, effect.minIcon}}) {
    effect.BoombToCollectCurrency(count);
    // The first burst is still playing, so this call must not add a second one.
    effect.BoombToCollectCurrency(count);
    ASSERT_EQ(effect.object.ChildCount(), 1u);
    EXPECT_EQ(effect.object.Child(0).ChildCount(), static_cast<size_t>(icons));
    const Handle<Object> copy = effect.object.Child(0).Child(0);
    Vec2 lastSeen;
    // The position is read before each tick, so lastSeen is where the icon was just before it was
    // destroyed.
    for (int tick = 0; tick < 120 && copy; ++tick, scene.Tick()) lastSeen = copy->WorldPosition();
    EXPECT_FALSE(copy);
    EXPECT_LT(glm::distance(lastSeen, {400, 700}), 0.1f);
  }
}

TEST_F(Effects, CurrencyCutShortByHidingLeavesNothingAndPlaysAgain) {
  auto& effect = Spawn<UICurrencyCollect>();
  effect.icon = Spawn<Image>();
  effect.BoombToCollectCurrency(10);
  effect.object.SetActive(false);
  scene.Tick();
  EXPECT_EQ(effect.object.ChildCount(), 0u);
  effect.object.SetActive(true);
  // Would do nothing if the burst that was cut short still counted as playing.
  effect.BoombToCollectCurrency(10);
  EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(Effects, AutoDestroyLeavesItsEffectForASecond) {
  // A negative time means that it stays.
  const Handle<Q_AutoDestroy> lasting = Spawn<Q_AutoDestroy>(-1);
  const Handle<Q_AutoDestroy> doomed = Spawn<Q_AutoDestroy>(0.5f);
  Handle<Object> puff;
  doomed->destroyFx = [&](Object& effect) { puff = effect; };
  doomed->object.position = {2, 3};
  // The owner goes at 0.5 seconds and its effect a second later, at about 1.5. The checks at 0.6
  // and 1.6 stand on either side.
  Wait(0.6);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(puff->WorldPosition(), Vec2(2, 3));
  Wait(1);
  EXPECT_FALSE(puff);
  EXPECT_TRUE(lasting);
}

TEST_F(Effects, ATallScreenKeepsTheBoardsWidthThroughEveryResize) {
  auto& camera = Spawn<Camera>();
  camera.object.Add<Q_CameraFixed>();
  scene.Tick();
  for (const PixelSize& size : {PixelSize{1080, 2400}, {540, 1170}, {1080, 1920}}) {
    Display::Resize(size);
    // The right edge stays at 5.4 units on each of these screens, so the board's width of 10.8
    // fits.
    EXPECT_NEAR(camera.ViewportToWorld({1, 0}).x, 5.4, 0.01) << size.y;
  }
  // A wider screen needs no correction, and the one made for the tall screens must be undone.
  Display::Resize({768, 1024});
  EXPECT_EQ(camera.fieldOfView, Camera::DefaultFieldOfView);
}

TEST_F(Effects, AnOutlineKeepsItsWidthInPixels) {
  Spawn<Camera>();
  auto& text = Spawn<Text>("7");
  text.object.SetScale(0.01f);
  text.object.Add<Q_TextMeshOutline>().resolutionDependant = true;
  for (auto [size, units] : {std::pair{PixelSize{270, 480}, 4.0}, {{1080, 1920}, 2.0}}) {
    Display::Resize(size);
    scene.Tick();
    EXPECT_NEAR(text.style.outline, units, 0.01);
  }
}

TEST_F(Effects, TheBoxHidesWhileItsFaceIsTurnedAway) {
  Object& face = Spawn<Q_AutoHideByCamera>().object;
  const Object& box = scene.Root().AddChild("Box");
  // A negative width mirrors the face. Starting with it shows that the box also comes back.
  for (const float width : {-1, 1}) {
    face.scale.x = width;
    scene.Tick();
    EXPECT_EQ(box.IsActive(), width > 0);
  }
}

}  // namespace
}  // namespace drophop
