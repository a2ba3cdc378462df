/*
 * Reads the synthesised sound files and measures them, so that a bad clip is found without
 * listening. ReadClip turns a file into samples and Levels turns those into a loudness curve,
 * which serves both to compare volumes and to tell clips apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <span>

#include "foundation/helpers/enum_names.h"
#include "foundation/sound/audio_type.h"
#include "platform/core/resources.h"

namespace drophop {
namespace {

constexpr size_t SampleRate = 44100;

// The left side of a clip that the build has synthesised, from -1 to 1.
std::vector<float> ReadClip(std::string_view name) {
  constexpr int HeaderBytes = 44;
  std::ifstream file(Resources::BuiltPath("sound/" + std::string(name) + ".wav"), std::ios::binary);
  // The samples start after the header. A file that cannot be opened gives an empty list, which
  // the size checks of both tests catch.
  file.seekg(HeaderBytes);
  std::vector<float> samples;
  for (int16_t frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);)
    samples.push_back(frame[0] / 32768.f);
  return samples;
}

// Of each twentieth of a second, in decibels.
std::vector<float> Levels(const std::vector<float>& samples) {
  constexpr size_t Window = SampleRate / 20;
  std::vector<float> levels;
  // A window is 44100 / 20 = 2205 samples; a shorter rest at the end is left out.
  for (size_t start = 0; start + Window <= samples.size(); start += Window) {
    // Keeps the logarithm finite: a silent window comes out at about -123 decibels.
    float energy = 1e-9f;
    for (const float sample : std::span(samples).subspan(start, Window)) energy += sample * sample;
    levels.push_back(10 * std::log10(energy / Window));
  }
  return levels;
}

TEST(Clips, EverySoundHasItsOwnAndTheyAreLevelWithoutClipping) {
  std::set<std::vector<float>> seen;
  for (const EnumMember& sound : MembersOf<AUDIOTYPE>()) {
    SCOPED_TRACE(sound.name);
    const std::vector<float> samples = ReadClip(sound.name);
    ASSERT_GT(samples.size(), SampleRate / 10);
    const std::vector<float> levels = Levels(samples);
    // Two clips with the same loudness curve count as the same sound.
    EXPECT_TRUE(seen.insert(levels).second);
    // The loudest window has to lie between -24 and -12 decibels.
    EXPECT_NEAR(std::ranges::max(levels), -18, 6);
    EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.75f);

    const bool isMusic = sound.name.ends_with("BGM") || sound.name == "BlColorBallRun";
    // Music need not start and end at zero, since it loops; the next test checks its seam instead.
    if (isMusic) continue;
    EXPECT_LT(samples.size(), 3 * SampleRate);
    EXPECT_NEAR(samples.front(), 0, 0.002);
    EXPECT_NEAR(samples.back(), 0, 0.002);
  }
  EXPECT_EQ(seen.size(), 28u);
}

TEST(Clips, MusicLoopsWithoutAClickOrAGap) {
  for (auto [name, fewestSeconds] :
       {std::pair{"MainBGM", 20}, {"MainBGM2", 20}, {"BlColorBallBGM", 20}, {"BlColorBallRun", 5}}) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = ReadClip(name);
    ASSERT_GE(samples.size(), fewestSeconds * SampleRate);
    // The first sample carries on the slope of the last two.
    EXPECT_NEAR(samples.front(), 2 * samples.back() - samples.rbegin()[1], 0.003);
    EXPECT_GT(std::ranges::min(Levels(samples)), -50);
  }
}

}  // namespace
}  // namespace drophop
