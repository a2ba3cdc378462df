/*
 * Sends events over the two buses and compares what a listener heard, in order, as one string. It
 * also checks the lifetime of the singletons behind them: a bus ends with its scene, and a
 * component singleton keeps its first copy.
 */
#include "foundation/events/q_event_manager.h"
#include "foundation/events/qui_event_manager.h"
#include "support/bare_scene.h"

namespace drophop {
namespace {

using Buses = BareScene;

struct Listener : Tracked {
  void First(const Q_Event& event) { heard += "first" + std::to_string(event.m_eventParams.int_param1) + ' '; }
  void Second(const Q_Event&) { heard += "second "; }
  void Throw(const Q_Event&) { throw std::runtime_error("broken listener"); }
  // Raises a second event while the first is still being delivered.
  void Relay(const Q_Event&) { Q_EventManager::Instance().DispatchEvent(Q_EventID::ChangeMoney, {.int_param1 = 9}); }
  void Status(const QUIEvent& event) { heard += event.m_eventParams.bool_param1 ? "open " : "closed "; }

  std::string heard;
};

TEST_F(Buses, ANestedRaiseKeepsItsOwnParametersAndAThrowEndsOnlyItsEvent) {
  auto& bus = Q_EventManager::Instance();
  Listener listener;
  // First is added twice but heard once, in its later place, so the order becomes Relay, First.
  for (auto method : {&Listener::First, &Listener::Relay, &Listener::First}) {
    bus.AddEventListener(Q_EventID::ChangeCoin, &listener, method);
  }
  // Second stands behind Throw and is not heard.
  for (auto method : {&Listener::First, &Listener::Throw, &Listener::Second}) {
    bus.AddEventListener(Q_EventID::ChangeMoney, &listener, method);
  }
  std::string logged;
  const LogListener log([&](LogLevel, std::string_view line) { logged = line; });
  bus.DispatchEvent(Q_EventID::ChangeCoin, {.int_param1 = 4});
  bus.DispatchEvent(Q_EventID::ChangeCoin);
  // Relay raises ChangeMoney, which gives first9 and ends at the throw; then ChangeCoin goes on
  // with its own 4. The second raise has no parameters and gives 0, with nothing left from the 9.
  EXPECT_EQ(listener.heard, "first9 first4 first9 first0 ");
  EXPECT_TRUE(logged.ends_with("broken listener"));
}

TEST_F(Buses, TheRewardBusDeliversUntilItsListenerIsRemoved) {
  auto& bus = QUIEventManager::Instance();
  Listener listener;
  bus.AddUIEventListener(enQUIEventID::Reward_Status_Change, &listener, &Listener::Status);
  bus.DispatchUIEvent(enQUIEventID::Reward_Status_Change, {.bool_param1 = true});
  bus.RemoveUIEventListener(enQUIEventID::Reward_Status_Change, &listener, &Listener::Status);
  // If the listener were still there, this would add "closed ".
  bus.DispatchUIEvent(enQUIEventID::Reward_Status_Change);
  EXPECT_EQ(listener.heard, "open ");
}

TEST_F(Buses, RefuseAnIdWithoutASlot) {
  EXPECT_THROW(Q_EventManager::Instance().DispatchEvent(Q_EventID::ChangeTime), std::out_of_range);
  EXPECT_THROW(QUIEventManager::Instance().DispatchUIEvent(enQUIEventID::MAX_Tag), std::out_of_range);
}

TEST(Singleton, EndsWithTheScene) {
  Listener listener;
  // The listener outlives both scenes and is not removed, so the second round starts empty only if
  // the bus was renewed.
  for (int launch = 0; launch < 2; ++launch) {
    const Scene scene;
    EXPECT_FALSE(Q_EventManager::Instance().HasUIEventListener(Q_EventID::ChangeBall));
    Q_EventManager::Instance().AddEventListener(Q_EventID::ChangeBall, &listener, &Listener::First);
    EXPECT_TRUE(Q_EventManager::Instance().HasUIEventListener(Q_EventID::ChangeBall));
  }
}

TEST(MonoSingleton, KeepsTheFirstAndMakesNoneWhileQuitting) {
  struct Only : BaseMonoSingleton<Only> {};
  Scene scene;
  Only* first = Only::Instance();
  // The tick destroys this second copy, and Instance still gives the first.
  const Handle<Only> second = scene.Root().AddChild("second").Add<Only>();
  scene.Tick();
  EXPECT_FALSE(second);
  EXPECT_EQ(Only::Instance(), first);
  scene.Quit();
  first->object.Destroy();
  scene.Tick();
  // After Quit, asking for the instance gives null and no new object.
  EXPECT_FALSE(Only::Instance());
}

}  // namespace
}  // namespace drophop
