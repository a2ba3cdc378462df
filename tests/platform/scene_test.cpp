/*
 * Checks the order in which a scene calls its components, and how long routines, timers and tweens
 * live. Witnesses append short notes to one list owned by the fixture, and a test compares that
 * list with the expected sequence after ticking the scene. HookWitness notes the life cycle and
 * TickWitness the phases of a tick. The later tests cover wait lengths, anchored positions,
 * per-scene values and UTF-8.
 */
#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/core/utf8.h"
#include "platform/tween/tween.h"
#include "support/bare_scene.h"

namespace drophop {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Writes down the hooks that it hears.
class Witness : public Component {
 public:
  Witness(Calls& calls, std::string name) : calls(calls), name(std::move(name)) {}

  void Note(const std::string& what) { calls.push_back(name + what); }

  // The text is taken by value because it must live in the coroutine's frame across the wait; a
  // reference could dangle by then.
  Routine NoteAfter(double seconds, std::string what) {
    co_await Seconds(seconds);
    Note(what);
  }

  // The part up to the co_await runs inside StartRoutine itself, and the rest runs in a later
  // tick, once the inner routine is done. An exception from after() skips the last note.
  Routine Run(Action before, Action after) {
    before();
    Note("went on");
    co_await NoteAfter(0, "waited");
    after();
    Note("finished");
  }

  Calls& calls;
  std::string name;
};

class HookWitness : public Witness {
  using Witness::Witness;
  void Awake() override { Note("awake"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
};

class TickWitness : public Witness {
  using Witness::Witness;
  void ServiceUpdate() override { Note("service"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
};

class SceneTest : public BareScene {
 protected:
  // Empties the list as it hands it over, so the next expectation sees only newer calls.
  Calls Taken() { return std::exchange(calls, {}); }

  // Declared ahead of witness, whose initializer passes this list on.
  Calls calls;
  Witness& witness = Spawn<Witness>(calls, "");
};

TEST_F(SceneTest, AllThatIsBuiltTogetherWakesBeforeAnyStarts) {
  Handle<Object> hidden;
  scene.Build([&] {
    Spawn<HookWitness>(calls, "a ");
    hidden = Spawn<HookWitness>(calls, "h ").object;
    hidden->SetActive(false);
    Spawn<HookWitness>(calls, "b ");
    EXPECT_TRUE(calls.empty());
  });
  scene.Tick();
  EXPECT_THAT(Taken(), ElementsAre("a awake", "b awake", "a start", "b start"));

  // The first activation wakes the hidden object at once. It is switched off again before the
  // tick, so it gets no start, yet it still hears quit, in its place between a and b.
  hidden->SetActive(true);
  hidden->SetActive(false);
  scene.Tick();
  scene.Quit();
  EXPECT_THAT(Taken(), ElementsAre("h awake", "h disable", "a quit", "h quit", "b quit"));
}

TEST_F(SceneTest, ATickRunsItsPhasesInOrder) {
  auto& ticker = Spawn<TickWitness>(calls, "");
  // The work is registered in the reverse of the order expected below, so the result cannot come
  // from the order of registration.
  tween::Value(ticker, 0, [&](float) { ticker.Note("tween"); });
  ticker.After(0, [&] { ticker.Note("timer"); });
  ticker.StartRoutine(ticker.NoteAfter(0, "routine"));
  Scene::Post(ticker, [&] { ticker.Note("reply"); });
  scene.Tick();
  EXPECT_THAT(Taken(), ElementsAre("reply", "service", "fixed", "update", "routine", "timer", "tween", "late"));

  Spawn<HookWitness>(calls, "");
  // The two suspensions overlap: the first brings the pause, and only lifting the last one brings
  // the resume. The tick in between runs nothing but the service phase, so the new witness does
  // not start and the tick count stays at 1.
  Scene::Suspend(Suspension::Advert);
  Scene::Suspend(Suspension::Background);
  Scene::Resume(Suspension::Advert);
  scene.Tick();
  Scene::Resume(Suspension::Background);
  EXPECT_THAT(Taken(), ElementsAre("awake", "pause", "service", "resume"));
  EXPECT_EQ(Time::Tick(), 1);
}

TEST_F(SceneTest, AnOwnerDestroyedInItsOwnCallbackTakesAllItsWorkWithIt) {
  auto& doomed = Spawn<HookWitness>(calls, "");
  const Handle<Component> handle = doomed;
  doomed.After(0, [&] {
    // The owner stays usable until its callback returns, so the next note is still taken; disable
    // and destroy follow it. The timer, routine and tween due at 0.1 s must then leave no note.
    doomed.object.Destroy();
    doomed.Note("still here");
  });
  doomed.After(0.1f, [&] { doomed.Note("timer"); });
  doomed.StartRoutine(doomed.NoteAfter(0.1, "routine"));
  tween::Scale(doomed.object, 2, 0.1f).OnComplete([&] { doomed.Note("tween"); });
  Wait(1);
  EXPECT_FALSE(handle);
  EXPECT_THAT(calls, ElementsAre("awake", "start", "still here", "disable", "destroy"));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotTimersOrTweens) {
  witness.StartRoutine(witness.NoteAfter(0.1, "routine"));
  Timer::Schedule(witness, 0.1f, [&] { witness.Note("scheduled"); });
  const Timer timer = witness.After(0.5f, [&] { witness.Note("timer"); });
  witness.Invoke("named", 0.1f, [&] { witness.Note("cancelled"); });
  witness.CancelInvoke("named");
  tween::MoveX(witness.object, 5, 0.1f);
  witness.object.SetActive(false);
  Wait(0.25);
  // The timer made by After has kept counting while its owner was inactive.
  EXPECT_FLOAT_EQ(timer.Elapsed(), 0.25f);
  EXPECT_FALSE(timer.IsCompleted());
  witness.object.SetActive(true);
  Wait(0.25);
  // Only the After timer leaves a note: the routine ended with the deactivation, the named call
  // was cancelled, and the Timer::Schedule call leaves none either.
  EXPECT_THAT(calls, ElementsAre("timer"));
  EXPECT_TRUE(timer.IsCompleted());
  EXPECT_EQ(witness.object.position.x, 5);
}

TEST_F(SceneTest, ARoutineStoppedFromInsideEndsAtItsNextWait) {
  // The routine stops itself by name before StartRoutine has returned. It still runs on to its
  // co_await, hence the one note.
  const RoutineHandle routine = witness.StartRoutine(witness.Run([&] { witness.StopRoutine("run"); }, [] {}), "run");
  EXPECT_FALSE(routine.IsRunning());
  Wait(1);
  EXPECT_THAT(calls, ElementsAre("went on"));
}

TEST_F(SceneTest, AnExceptionEndsItsRoutineAloneAndAFatalErrorGetsOut) {
  Calls logged;
  const LogListener listener([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  witness.StartRoutine(witness.Run([] {}, [] { throw std::runtime_error("oops"); }));
  witness.StartRoutine(witness.NoteAfter(0.1, "other"));
  Wait(1);
  EXPECT_THAT(calls, ElementsAre("went on", "waited", "other"));
  EXPECT_THAT(logged, ElementsAre("oops"));

  witness.After(0, [] { throw FatalError("a bad table"); });
  EXPECT_THROW(scene.Tick(), FatalError);
}

TEST_F(SceneTest, AWaitLastsWholeTicksAndAtLeastOne) {
  // At 60 ticks a second, 0.1 s makes 6 ticks and 0.333 s, or 19.98 ticks, makes 20. Zero and
  // negative waits still take one.
  for (auto [seconds, ticks] : {std::pair{0.f, 1}, {-1.f, 1}, {0.1f, 6}, {0.333f, 20}, {120.f, 7200}}) {
    EXPECT_EQ(Time::TicksFor(seconds), ticks);
  }
}

TEST_F(SceneTest, PositionsFollowAnchorsAndParents) {
  Object& panel = scene.Root().AddChild("panel", {100, 0}, {400, 200});
  panel.rotation = 90;
  panel.SetScale(2);
  Object& corner = panel.AddChild("corner", {-10, 0}).AnchorAt({1, 1});
  // The anchor lies at (200, 100) from the panel's centre and the offset makes it (190, 100).
  // Doubling gives (380, 200), the quarter turn (-200, 380), and the panel's own position (-100,
  // 380).
  EXPECT_NEAR(glm::distance(corner.WorldPosition(), {-100, 380}), 0, 1e-3);
  corner.SetWorldPosition({100, 0});
  EXPECT_NEAR(glm::distance(corner.position, {-200, -100}), 0, 1e-3);
  EXPECT_EQ(panel.AddChild("cover").Stretch().LocalRect().Size(), panel.size);
  // The corner is the panel's child, so this would close a cycle.
  EXPECT_THROW(panel.SetParent(corner), std::logic_error);
}

TEST(SceneLocal, EndsWithTheScene) {
  static SceneLocal<int> launches;
  for (int i = 0; i < 2; ++i) {
    const Scene scene;
    EXPECT_EQ(++*launches, 1);
  }
}

TEST(Utf8, KeepsWholeCharactersAndMarksBrokenOnes) {
  EXPECT_EQ(DecodeUtf8("aé你🍒"), U"aé你🍒");
  EXPECT_EQ(EncodeUtf8(U"aé你🍒"), "aé你🍒");
  // The cut-off E4 BD gives one mark and leaves the "!" alone. The seven bytes after it give four
  // marks: a stray 80, the overlong C0 AF, the surrogate ED A0 80 and FF.
  EXPECT_EQ(DecodeUtf8("\xE4\xBD!\x80\xC0\xAF\xED\xA0\x80\xFF"), U"?!????");
}

}  // namespace
}  // namespace drophop
