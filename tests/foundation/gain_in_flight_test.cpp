/*
 * Checks that an amount on its way to the balance is credited exactly once, however its flight
 * ends. The amounts are powers of ten in the first test, so each digit of the balance shows one
 * flight.
 */
#include "foundation/helpers/gain_in_flight.h"

#include "platform/tween/tween.h"
#include "support/bare_scene.h"

namespace drophop {
namespace {

class Gains : public BareScene {
 protected:
  // An icon that lands after a second.
  Object& Fly(int amount) {
    const GainInFlight gain([this, amount] { balance += amount; });
    Object& icon = scene.Root().AddChild("icon");
    tween::Move(icon, {1, 1}, 1).OnComplete([gain] { gain.Land(); });
    return icon;
  }

  int balance = 0;
};

TEST_F(Gains, AreCreditedOnceWhetherTheyLandAreAbandonedOrMeetAQuit) {
  Fly(1);
  Object& killed = Fly(10);
  Object& destroyed = Fly(100);
  Wait(0.5);
  EXPECT_EQ(balance, 0);
  tween::Kill(killed);
  destroyed.Destroy();
  Wait(0.1);
  // The killed and the destroyed flight pay 10 + 100; the first lands later.
  EXPECT_EQ(balance, 110);
  Fly(1000);
  Wait(0.5);
  EXPECT_EQ(balance, 111);
  scene.Quit();
  EXPECT_EQ(balance, 1111);
  Wait(2);
  EXPECT_EQ(balance, 1111);
}

TEST_F(Gains, AQuitAlsoSettlesWhatACreditSendsOnItsWay) {
  // Its credit starts another flight during the quit, and that one must be settled too.
  const GainInFlight prize([this] { Fly(5); });
  scene.Quit();
  EXPECT_EQ(balance, 5);
  EXPECT_FALSE(prize.IsPending());
}

TEST(GainInFlight, MayOutliveItsSceneAndHoldAnother) {
  GainInFlight gain;
  {
    const Scene scene;
    // Either credit would fail the test, so nothing may be paid after the scene has ended.
    gain = GainInFlight([inner = GainInFlight([] { FAIL(); })] { FAIL(); });
  }
  gain.Land();
  EXPECT_FALSE(gain.IsPending());
}

}  // namespace
}  // namespace drophop
