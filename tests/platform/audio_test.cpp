#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio_device.h"
#include "platform/core/error.h"

namespace drophop {
namespace {

std::unique_ptr<AudioDevice> OpenWithDriver(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, true);
  auto device = AudioDevice::Open();
  unsetenv("SDL_AUDIODRIVER");
  return device;
}

TEST(AudioDevice, IsSimplyAbsentOnAMachineWithoutSound) {
  EXPECT_FALSE(OpenWithDriver("none-such"));
  EXPECT_FALSE(AudioOutput::Current());
}

TEST(AudioDevice, TakesMoreEffectsThanItHasChannelsAndNamesAMissingClip) {
  auto device = OpenWithDriver("dummy");
  ASSERT_TRUE(device);
  EXPECT_EQ(AudioOutput::Current(), device.get());
  device->PlayMusic("BlColorBallRun", true);
  for (int i = 0; i < 100; ++i) device->PlayOneShot("Boom", 1);
  EXPECT_THROW(device->PlayOneShot("NoSuchClip", 1), FatalError);
  device.reset();
  EXPECT_FALSE(AudioOutput::Current());
}

}  // namespace
}  // namespace drophop
