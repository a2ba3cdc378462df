/*
 * Builds two bare pages by hand and checks that their content has moved off before the pages mark
 * themselves as closed. A separate check covers the text that describes the gap between two dates.
 */
#include "foundation/scene/node_kit.h"
#include "support/bare_scene.h"
#include "ui/pages/buy_gold_layer.h"
#include "ui/pages/menu.h"
#include "ui/ticker/zeroruz_barrage_ui.h"

namespace drophop {
namespace {

using SamplePages = BareScene;

TEST_F(SamplePages, TheirContentLeavesBeforeTheyHide) {
  Object& canvas = kit::Layer("canvas", 1);
  auto& menu = kit::HiddenNode<Menu>(canvas.AddChild("menu"));
  menu.title = kit::ShownNode(menu.object.AddChild("title"));
  menu.level = kit::ShownNode(menu.object.AddChild("level"));
  auto& shop = kit::HiddenNode<BuyGoldLayer>(canvas.AddChild("shop"));
  Object& background = shop.object.AddChild("background");
  const auto& shade = background.Add<Image>(Sprite());
  shop.background = background.Add<Vrex::Node>();
  shop.rootNode = kit::ShownNode(shop.object.AddChild("rootNode"));

  menu.Show();
  shop.Show();
  Wait(0.5);
  EXPECT_NEAR(shop.rootNode->object.position.y, 40, 0.01);
  EXPECT_FLOAT_EQ(shade.color.a, 0.75f);

  // At 0.4 s the content must be at its end position while states.create is still set; at 0.6 s
  // both flags must be clear.
  menu.Hide();
  shop.Hide();
  Wait(0.4);
  EXPECT_NEAR(menu.level->object.position.y, 100, 0.01);
  EXPECT_NEAR(shop.rootNode->object.position.y, 140, 0.01);
  EXPECT_EQ(shade.color.a, 0);
  EXPECT_TRUE(menu.states.create && shop.states.create);
  Wait(0.2);
  EXPECT_FALSE(menu.states.create || shop.states.create);
}

TEST(TickerDates, TheDifferenceIsTheSameInEitherOrder) {
  // From 31 January 23:00:00 to 2 February 01:03:04 is 26 h 3 min 4 s, so the text must carry one
  // day over the month's end.
  const DateTime early(2027, 1, 31, 23, 0, 0), late(2027, 2, 2, 1, 3, 4);
  EXPECT_EQ(ZeroruzBarrageUI::DateDiff(early, late), "1天2小时3分钟4秒");
  EXPECT_EQ(ZeroruzBarrageUI::DateDiff(late, early), "1天2小时3分钟4秒");
}

}  // namespace
}  // namespace drophop
