/*
 * Plays tweens on one object of a bare scene and reads its position, rotation or callbacks after
 * chosen waits. Time moves in Wait and scene.Tick, so expected values can be worked out by hand.
 * Note adds one letter to a shared string per callback, which lets one comparison check both their
 * order and their number.
 */
#include "platform/tween/tween.h"

#include "platform/tween/animator.h"
#include "support/bare_scene.h"

namespace drophop {
namespace {

class Tweens : public BareScene {
 protected:
  Tween Slide(float to, float seconds) { return tween::MoveX(thing, to, seconds).SetEase(Ease::Linear); }
  Action Note(char what) {
    return [this, what] { notes += what; };
  }

  Object& thing = scene.Root().AddChild("thing");
  std::string notes;
};

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsOnTheExactTick) {
  tween::MoveX(thing, 10, 0.5f).SetDelay(0.2f).OnStart(Note('s')).OnComplete(Note('c'));
  Wait(0.1);
  thing.position.x = 2;
  Wait(0.35);
  // At 0.45 s the move is 0.25 s into its 0.5 s. The default ease has then covered 0.75 of the way
  // from 2 to 10, which gives 8.
  EXPECT_NEAR(thing.position.x, 2 + 8 * 0.75, 1e-4);
  // Fourteen ticks of 1/60 s lead to 0.683 s, one tick short of the end at 0.7 s.
  Wait(14.0 / 60);
  EXPECT_EQ(notes, "s");
  scene.Tick();
  EXPECT_EQ(notes, "sc");
  EXPECT_EQ(thing.position.x, 10);
}

TEST_F(Tweens, TheThreeKindsOfLoop) {
  struct Case {
    LoopType type;
    float inSecondLoop, atEnd;
  };
  for (const bool isInSequence : {false, true}) {
    // At 1.25 s a quarter of the second loop is done: Restart gives 0 + 2, Yoyo 8 - 2 and
    // Incremental 8 + 2. An even number of loops brings Yoyo back to 0.
    for (const Case& loop : {Case{LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 32}}) {
      thing.position.x = 0;
      notes.clear();
      const Tween played = isInSequence ? tween::Sequence(thing).Append(Slide(8, 1)) : Slide(8, 1);
      played.SetLoops(4, loop.type).OnStep(Note('l')).OnComplete(Note('c'));
      Wait(1.25);
      EXPECT_NEAR(thing.position.x, loop.inSecondLoop, 1e-3);
      Wait(2.75);
      EXPECT_NEAR(thing.position.x, loop.atEnd, 1e-3);
      EXPECT_EQ(notes, "llllc");
    }
  }
}

TEST_F(Tweens, AnEndlessSequenceRepeatsItsStepsAndCallbacks) {
  tween::Sequence(thing)
      .AppendCallback(Note('a'))
      .Append(Slide(4, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback(Note('b'))
      .Append(Slide(1, 1))
      .SetLoops(Endless);
  Wait(4.25);
  EXPECT_EQ(notes, "ababa");
  // The third loop is halfway from 0 to 4. The slide keeps the start it read in the first loop;
  // starting from the 1 that the last loop ended on would give 2.5.
  EXPECT_NEAR(thing.position.x, 2, 1e-3);
}

TEST_F(Tweens, ASequenceTakesStepsOnlyUntilItStarts) {
  const Tween sequence = tween::Sequence(thing).AppendInterval(1);
  scene.Tick();
  // The running sequence refuses the new steps and the loop count but still takes OnComplete. The
  // refused slide plays on by itself, so x reaches 6.
  sequence.Append(Slide(6, 0.1f)).AppendCallback(Note('x')).AppendInterval(9).SetLoops(3).OnComplete(Note('c'));
  Wait(0.1);
  EXPECT_EQ(thing.position.x, 6);
  Wait(1);
  EXPECT_EQ(notes, "c");
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, KillingStopsInPlaceWithoutCallbacksAlsoFromInside) {
  Slide(10, 1).OnComplete(Note('c'));
  Wait(0.5);
  tween::Kill(thing);
  // The first callback kills its own sequence and the scaling below, so no 'x', 'c' or 'l' may
  // follow.
  tween::Sequence(thing).AppendCallback([&] { tween::Kill(thing); }).AppendCallback(Note('x')).OnComplete(Note('c'));
  tween::Scale(thing, 2, 0.1f).SetLoops(6).OnStep(Note('l'));
  Wait(2);
  EXPECT_NEAR(thing.position.x, 5, 1e-4);
  EXPECT_EQ(notes, "");
}

TEST_F(Tweens, AdditiveMovesAndTurnsAddUp) {
  tween::MoveBy(thing, {10, 0}, 1);
  tween::MoveBy(thing, {5, 3}, 0.5f);
  tween::Shake(thing, 1, 50);
  tween::RotateBy(thing, 720, 1);
  tween::RotateBy(thing, 90, 0.2f);
  Wait(1);
  EXPECT_NEAR(glm::distance(thing.position, {15, 3}), 0, 1e-3);
  // Turns are summed without wrapping at 360.
  EXPECT_NEAR(thing.rotation, 810, 1e-2);
}

TEST_F(Tweens, APathIsFollowedAtAnEvenSpeedThatCanBeScaled) {
  // The closed path is a 3-4-5 triangle, 12 long in 12 s. After 4 s the object is 1 up the second
  // side; 18 s at half speed add 9, and 13 wraps round to 1.
  const Tween ride = tween::Along(thing, Path({{0, 0}, {3, 0}, {3, 4}}, true), 12).SetLoops(Endless);
  Wait(4);
  EXPECT_NEAR(glm::distance(thing.position, {3, 1}), 0, 1e-3);
  ride.SetTimeScale(0.5f);
  Wait(18);
  EXPECT_NEAR(glm::distance(thing.position, {1, 0}), 0, 1e-3);
}

TEST(Curves, PassThroughTheirPointsWithoutOvershoot) {
  const Curve curve{{0, 0}, {0.2f, 0.9f}, {1, 1}};
  EXPECT_NEAR(curve.Evaluate(0.2f), 0.9f, 1e-6);
  // The steep first part would make a plain spline rise above 1 and come back, which shows as a
  // falling sample.
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f) + 1e-6f);
}

TEST_F(Tweens, AnAnimatorPlaysTriggeredClipsAndReturnsToRest) {
  Handle<Animator> animator;
  scene.Build([&] {
    animator = thing.Add<Animator>();
    animator->AddState("Idle", {});
    animator->AddState("Show", {.next = "Idle"})
        .Track(thing, Clip::Channel::Y, {{0, -10}, {0.5f, 0, Ease::Linear}})
        .Cue(0.25f, Note('q'));
    animator->AddTrigger("show", "Show");
  });
  animator->SetTrigger("show");
  EXPECT_EQ(thing.position.y, -10);
  Wait(0.4);
  // The trigger puts the first key in place without a tick; 0.4 s of the 0.5 s then cover 8 of the
  // 10 units.
  EXPECT_NEAR(thing.position.y, -2, 1e-3);
  EXPECT_EQ(animator->CurrentState(), "Show");
  Wait(0.1);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(notes, "q");
}

}  // namespace
}  // namespace drophop
