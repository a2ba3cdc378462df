/*
 * Exercises nodes, the pool that hands out copies of them, and the pages and buttons built on
 * them. A node is shown by Create and hidden by Destroy, and most tests check what these two do
 * when called twice, too early or in the middle of an animation. Time and pointer events reach the
 * nodes through the scene's ticks.
 */
#include "foundation/nodes/page.h"
#include "foundation/nodes/pool.h"
#include "foundation/scene/node_kit.h"
#include "platform/ui/display.h"
#include "platform/ui/input.h"
#include "support/bare_scene.h"

namespace drophop::Vrex {
namespace {

// Writes one letter for each hook, so a test sees their order and any repeats.
class CountingNode : public Node {
 public:
  std::string hooks;

 private:
  void OnStart() override { hooks += 's'; }
  void OnCreate() override { hooks += 'c'; }
  void OnDestroy() override { hooks += 'd'; }
};

class Nodes : public BareScene {
 protected:
  Pool& NewPool() {
    return Spawn<Pool>([](Object& copy) { copy.Add<Node>(); });
  }
  // Each event gets a tick of its own, so Down and Up are not handled in the same frame.
  void Point(InputEvent::Kind kind) {
    Input::Queue({.kind = kind, .position = Vec2(Display::Size()) / 2.f});
    scene.Tick();
  }

  Object& canvas = kit::Layer("canvas", 1);
};

TEST_F(Nodes, OnlyWhatWasShownOrCreatesItselfSurvivesTheStart) {
  auto& forgotten = Spawn<CountingNode>();
  auto& automatic = kit::ShownNode<CountingNode>(canvas.AddChild("automatic"));
  auto& shown = kit::HiddenNode<CountingNode>(canvas.AddChild("shown"));
  shown.Destroy();
  // Destroy before the first Create runs no hook, and the second Create adds no c.
  shown.Create().Create();
  scene.Tick();
  EXPECT_FALSE(forgotten.object.IsActive());
  EXPECT_EQ(forgotten.hooks, "s");
  EXPECT_EQ(automatic.hooks, "sc");
  EXPECT_EQ(shown.hooks, "sc");
}

TEST_F(Nodes, TracksPlaySideBySideAndStopWhenTheNodeIsHidden) {
  Node& node = kit::HiddenNode(canvas.AddChild("node")).Create();
  bool hasFinished = false;
  node.Scale(1, 2);
  node.Scale(1, 4).SetEase(Ease::Linear);
  node.Finish([&] { hasFinished = true; });
  // Ends the first track, so the Fade below runs beside the scaling and not after it.
  node.Sequence();
  node.Fade(1, 0);
  node.Sequence();
  Wait(1);
  EXPECT_EQ(node.object.scale.x, 2);
  EXPECT_EQ(node.GetComponents().canvasRenderer->alpha, 0);

  node.Pause();
  Wait(5);
  node.Resume();
  // Half of the second scaling, from 2 to 4, gives the 3 below. The paused 5 seconds do not count.
  Wait(0.5);
  node.Destroy();
  Wait(1);
  EXPECT_NEAR(node.object.scale.x, 3, 1e-4);
  EXPECT_FALSE(hasFinished);
}

TEST_F(Nodes, APoolPacksWhatIsHandedOutAndReusesTheLastReleased) {
  Pool& pool = NewPool();
  Node& a = pool.Create();
  pool.Create();
  Node& c = pool.Create();
  a.Destroy();
  // The last copy in use moves into the gap: a, b, c become c, b, a. The released one stands
  // behind the two in use and is handed out next.
  EXPECT_EQ(&pool.Element(0), &c);
  EXPECT_EQ(a.poolIndex, 2);
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(&pool.Create(), &a);

  const Handle<Node> old = a;
  pool.Clear();
  scene.Tick();
  EXPECT_FALSE(old);
  EXPECT_EQ(pool.Create().poolIndex, 0);
}

TEST_F(Nodes, ACopyThatHasGoneBackIsNotReleasedAgainByItsStart) {
  Pool& pool = NewPool();
  Node& kept = pool.Create();
  Node& released = pool.Create();
  released.Destroy();
  // Makes its start run although it is already back in the pool. A second release would lower the
  // count again and lose kept.
  released.object.SetActive(true);
  scene.Tick();
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(&pool.Element(), &kept);
}

TEST_F(Nodes, ANeedlessRequestIsDroppedByAPopupAndAnsweredByAScreen) {
  const auto callbacksOf = [](Page& page) {
    std::string ran;
    page.Hide([&] { ran += '1'; });
    page.Show([&] { ran += '2'; });
    page.Show([&] { ran += '3'; });
    page.Toggle([&] { ran += '4'; });
    return ran;
  };
  // The page starts hidden, so the first Hide and the second Show ask for nothing new. A popup
  // drops their callbacks, while a screen runs them all.
  EXPECT_EQ(callbacksOf(kit::Popup<Popups::Popup>(canvas, "popup", {})), "24");
  EXPECT_EQ(callbacksOf(kit::Popup<Screens::Screen>(canvas, "screen", {})), "1234");
}

TEST_F(Nodes, AButtonAnimatesUnderThePointerAndCanBeSwitchedOff) {
  using enum InputEvent::Kind;
  auto& button = kit::ShownNode<Entities::Button>(kit::Button(canvas, "button", {}).object);
  const Sprite disabled = button.buttonSprites.onDisabled = Sprite("ui/close");
  button.buttonScale = {.onPointerDown = {0.5f, 1}, .onPointerUp = {1, 0.1f}};
  int clicks = 0;
  button.pointerClick.Add(&button, [&] { ++clicks; });

  Point(Down);
  Wait(0.2);
  EXPECT_LT(button.object.scale.x, 0.9f);
  Point(Up);
  // Hides the button while it is growing back; it must still end at its full size.
  canvas.SetActive(false);
  Wait(1);
  EXPECT_EQ(button.object.scale.x, 1);

  canvas.SetActive(true);
  button.SetInteractions(false);
  Point(Down);
  EXPECT_TRUE(button.active);
  Point(Up);
  // Only the first press counts, since the second came after the button was switched off.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.GetComponents().imageRenderer->sprite, disabled);
  EXPECT_FALSE(button.GetComponents().button->interactable);
}

}  // namespace
}  // namespace drophop::Vrex
