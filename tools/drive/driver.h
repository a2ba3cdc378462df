#pragma once

#include <memory>

#include "app/running_game.h"
#include "drive/screen_reader.h"
#include "platform/core/random.h"
#include "platform/render/offscreen.h"
#include "platform/window/window.h"

namespace drophop {

// The whole game without a window, on a simulated clock. What cannot be done throws `std::runtime_error`; the driver
// stays usable.
class Driver {
 public:
  struct Options {
    std::string profileFolder;
    uint64_t seed = 1;
    // Seconds since 1970-01-01 00:00 UTC.
    int64_t start = 0;
    PixelSize size{540, 960};
    // Shots are then drawn in a real window, by the renderer that the game would choose.
    bool inWindow = false;
  };

  explicit Driver(const Options& options);

  void Launch(const Action& buildScene = BuildGameScene);
  // Ends the game in order; it can be launched again.
  void Quit();
  // Ends it without a word, as a crash would.
  void Kill() { game.reset(); }
  bool IsRunning() const { return game != nullptr; }

  // At full speed, except while a request is under way outside the process.
  void Wait(double seconds);
  void SetFocus(bool hasFocus);

  // Each goes through the real hit test, and lets a tick pass. A tap answers with the path of what it hit.
  std::string Tap(Vec2 pixel);
  std::string Tap(std::string_view name) { return Tap(Locate(name).at); }
  void Drag(Vec2 from, Vec2 to, double seconds);
  // Strokes to and fro over the square around a pixel.
  void Rub(Vec2 middle, float reach);
  void Type(std::string text);
  void PressKey(std::string name);
  // Seeded random play that favours what is on screen.
  void Monkey(double seconds);

  ScreenReader Screen() const;
  // Throws when nothing in sight has that name.
  ScreenItem Locate(std::string_view name) const;
  const Offscreen& Draw(Pace pace = Pace::Complete);
  // A PNG of the screen; throws when the file cannot be written.
  void SaveShot(const std::string& path);

  Device device;

 private:
  RunningGame& Game() const;
  void Tick();
  void MonkeyAct();

  const Options options;
  uint64_t launches = 0;
  int64_t ticks = 0;
  // Apart from the game's own source, so that the monkey's choices do not shift the game's odds.
  RandomStream whim;
  std::unique_ptr<RunningGame> game;
  std::unique_ptr<Offscreen> offscreen;
  std::unique_ptr<Window> window;
};

}  // namespace drophop
