/*
 * Reads the launch flags, opens the device and a window, and runs the game in real time until the
 * window closes. Each round of the loop handles events, passes a change of the minimised state on
 * to the game and the sound, and then ticks, presents and idles. The game quits after the loop,
 * while the window and the device still exist.
 */
#include <random>

#include "app/command_line.h"
#include "app/running_game.h"
#include "platform/audio/audio_device.h"
#include "platform/window/frame_pace.h"
#include "platform/window/window.h"

namespace drophop {
namespace {

void Play(Device& device, uint64_t seed, std::optional<PixelSize> size) {
  Window window(device.settings.application.productName, size);
  window.SetIcon(Sprite("icons/coin"));
  std::unique_ptr<AudioDevice> audio;
  RunningGame game(device, seed, window.DrawableSize());
  // The first picture is presented before the audio device is opened. `audio` may stay empty,
  // hence the check in the loop.
  game.Tick();
  window.Present();
  audio = AudioDevice::Open();

  for (FramePace pace; !window.IsClosing();) {
    const bool wasMinimised = window.IsMinimised();
    window.HandleEvents(wasMinimised);
    if (window.IsMinimised() != wasMinimised) {
      game.SetBackground(window.IsMinimised());
      if (audio) audio->SetSuspended(window.IsMinimised());
      pace.Restart();
    }
    // While minimised, the loop goes round on events alone: it runs no tick and presents nothing.
    if (window.IsMinimised()) continue;

    pace.RunDueTicks([&game] { game.Tick(); });
    window.Present();
    pace.IdleUntilDue(window);
  }
  game.Quit();
}

}  // namespace
}  // namespace drophop

int main(int argc, char** argv) {
  using namespace drophop;
  std::string profile;
  std::string size;
  // The flag overwrites this default, so launches without it get a seed of their own.
  uint64_t seed = std::random_device()();
  CLI::App flags("Vimbo Zeroruz: drop balls through pegs and paying blocks.", "drophop");
  flags.add_option("--profile", profile, "The folder of the saved game (default: $XDG_DATA_HOME/drophop)");
  flags.add_option("--size", size, "The window's size, as WIDTHxHEIGHT");
  flags.add_option("--seed", seed, "The seed of the game's random numbers");

  return RunProgram(flags, argc, argv, [&] {
    const auto windowSize = size.empty() ? std::nullopt : std::optional(ParseWindowSize(size));
    Device device({.profileFolder = profile.empty() ? Profile::DefaultFolder() : profile});
    Play(device, seed, windowSize);
  });
}
