#include <gmock/gmock.h>

#include <set>

#include "foundation/sound/q_audio_manager.h"
#include "platform/audio/audio_recorder.h"
#include "platform/core/random.h"
#include "support/bare_scene.h"

namespace drophop {
namespace {

class Sounds : public BareScene {
 protected:
  AudioRecorder heard;
  Q_AudioManager& audio = Spawn<Q_AudioManager>();
};

TEST_F(Sounds, RapidHitsAreDroppedKindByKind) {
  for (int tick = 0; tick < 8; ++tick) {
    for (auto type :
         {AUDIOTYPE::HitCoin, AUDIOTYPE::HitMoney, AUDIOTYPE::HitGlass, AUDIOTYPE::HitGlass2, AUDIOTYPE::Boom}) {
      audio.PlayAudio(type);
    }
    scene.Tick();
  }
  for (auto [clip, count] :
       {std::pair{"HitCoin", 2}, {"HitMoney", 2}, {"HitGlass", 3}, {"HitGlass2", 0}, {"Boom", 8}}) {
    EXPECT_EQ(heard.CountOf(clip), count) << clip;
  }
}

// Hits as the board makes them: from inside a tick, every tick.
struct Hammer : Component {
  void Update() override {
    for (auto type : {AUDIOTYPE::HitCoin, AUDIOTYPE::HitMoney, AUDIOTYPE::HitGlass})
      Q_AudioManager::ins->PlayAudio(type);
  }
};

TEST_F(Sounds, AHitKindSoundsAgainAfterExactlyItsGap) {
  Spawn<Hammer>();
  Wait(1);
  // A tenth of a second is six ticks and a twentieth three, so a second holds ten and twenty.
  for (auto [clip, count] : {std::pair{"HitCoin", 10}, {"HitMoney", 10}, {"HitGlass", 20}}) {
    EXPECT_EQ(heard.CountOf(clip), count) << clip;
  }
}

TEST_F(Sounds, LoudnessFollowsTheKindAndTheSwitch) {
  audio.volume = 0.8f;
  audio.OpenAudio(true);
  for (auto [type, loudness] :
       {std::pair{AUDIOTYPE::ButtonClick, 0.64f}, {AUDIOTYPE::HitMoney, 0.8f}, {AUDIOTYPE::HitCoin, 0.4f}}) {
    audio.PlayAudio(type);
    EXPECT_FLOAT_EQ(heard.oneShots.back().loudness, loudness);
  }
  audio.OpenAudio(false);
  audio.PlayAudio(AUDIOTYPE::HitGlass);
  EXPECT_EQ(heard.oneShots.back().loudness, 0);
}

TEST_F(Sounds, MusicGoesOnUntilItIsReplacedOrStopped) {
  Random::Seed(1);
  std::set<std::string> tracks;
  for (int round = 0; round < 10; ++round) {
    for (auto type : {AUDIOTYPE::BlColorBallBGM, AUDIOTYPE::BlColorBallBGM, AUDIOTYPE::MainBGM, AUDIOTYPE::MainBGM}) {
      audio.PlayAudio(type);
    }
    tracks.insert(heard.music);
  }
  EXPECT_EQ(heard.musicStarts, 20);
  EXPECT_THAT(tracks, testing::ElementsAre("MainBGM", "MainBGM2"));

  audio.StopAudio();
  EXPECT_EQ(heard.music, "");
  audio.PlayAudio(AUDIOTYPE::MainBGM);
  EXPECT_THAT(heard.music, testing::StartsWith("MainBGM"));
}

}  // namespace
}  // namespace drophop
