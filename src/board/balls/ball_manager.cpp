/*
 * Creates, reuses and launches the balls. Each drop ends in `Launch`, which places the ball
 * relative to the top of the screen, switches it on and gives it its speed. White drops and even
 * green waves take an idle ball from the pool, or add one to it; pin balls and odd waves are made
 * outside the pool and destroyed when they end.
 */
#include "board/balls/ball_manager.h"

#include <algorithm>

#include "foundation/sound/q_audio_manager.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"

namespace drophop {
namespace {

// World units above the top of the screen.
constexpr float DropHeight = 1;
// Measured from the top of the screen: with a radius of 2, the lowest ball starts at 2 - 2 = 0,
// level with the edge.
constexpr Vec2 ScatterCentre{0, 2};
constexpr float ScatterRadius = 2;

constexpr int WaveSize = 10;
constexpr float WaveSpacing = 0.5f;
constexpr float WaveSeconds = 1;

}  // namespace

void BallManager::DropBall(float x) { Launch(GetGoForPool(), BallType::White, {x, DropHeight}); }

void BallManager::DropBall(Vec2 pos) { Launch(GetGoForPool(), BallType::White, ScatterCentre + pos); }

void BallManager::ScatterBalls(int count) {
  for (int i = 0; i < count; ++i) DropBall(Random::InUnitCircle() * ScatterRadius);
}

void BallManager::DropZerOruz(Vec2 pos) { Launch(MakeBall(BallPinPref), BallType::White, ScatterCentre + pos); }

bool BallManager::IsHaveBallShow() const { return std::ranges::none_of(object.Children(), &Object::IsActive); }

float BallManager::GetTopBorder() { return Camera::main->ViewportToWorld({1, 1}).y; }

Routine BallManager::Jet(int count) {
  // A jet of 25 comes as waves of 10, 10 and 5.
  for (; count > 0; count -= WaveSize) {
    CreateGreenBall(std::min(count, WaveSize));
    co_await Seconds(WaveSeconds);
  }
}

// A wave fills in from the middle outwards, on alternate sides.
void BallManager::CreateGreenBall(int remainingCount) {
  After(WaveSeconds, [] { Q_AudioManager::ins->PlayAudio(AUDIOTYPE::Wave); });
  const bool isEven = remainingCount % 2 == 0;
  for (int i = 0; i < remainingCount; ++i) {
    // Four balls stand at -0.25, 0.25, -0.75 and 0.75; five stand at 0, 0.5, -0.5, 1 and -1.
    const float places = isEven ? static_cast<float>(i / 2) + 0.5f : static_cast<float>((i + 1) / 2);
    const float side = i % 2 == 0 ? -1 : 1;
    Launch(isEven ? GetGoForPool() : MakeBall(BallWhitePref), BallType::Green,
           {side * places * WaveSpacing, DropHeight});
  }
}

// The ball still counts as idle until `Launch` switches it on, so launch it before asking for
// another. The pool grows when none is idle and does not shrink.
BallController& BallManager::GetGoForPool() {
  const auto idle = std::ranges::find_if(ballPool, [](const auto& ball) { return !ball->object.IsActive(); });
  if (idle != ballPool.end()) return **idle;
  BallController& ball = MakeBall(BallWhitePref);
  ball.isPooled = true;
  ballPool.emplace_back(ball);
  return ball;
}

// It comes switched off, like an idle one from the pool.
BallController& BallManager::MakeBall(const Template& recipe) {
  Object& ball = object.Instantiate(recipe, "ball");
  ball.SetActive(false);
  ball.z = RediviBallZ;
  return ball.Require<BallController>();
}

void BallManager::Launch(BallController& ball, BallType type, Vec2 fromTop) {
  ball.ballType = type;
  // Set before the ball is switched on: a reused one may still lie at `EndY`, where its next
  // physics step would end it.
  ball.object.position = {std::clamp(fromTop.x, -dropRange, dropRange), GetTopBorder() + fromTop.y};
  ball.object.SetActive(true);
  ball.rBody->SetVelocity({0, -dropSpeed});
  if (ball.isPooled) NoteActive(ballPool);
}

}  // namespace drophop
