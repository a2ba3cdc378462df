/*
 * Plays the game by script: it queues input events, moves time forward in ticks and takes
 * pictures. The input methods queue their events and then run Tick, which advances the game and
 * the count of ticks. Game throws when nothing is running, and it is called before the first event
 * is queued, so a refused command leaves no stray input behind. Monkey builds random play out of
 * the same taps, drags and typing.
 */
#include "drive/driver.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/core/log.h"
#include "platform/ui/input.h"

namespace drophop {

using enum InputEvent::Kind;

Driver::Driver(const Options& options)
    : device({.profileFolder = options.profileFolder, .simulatedStart = options.start, .isIdSeeded = true}),
      options(options),
      whim(~options.seed) {}

void Driver::Launch(const Action& buildScene) {
  if (game) throw std::runtime_error("the game is already running");
  // A relaunch gets another seed, yet a repeatable one: with seed 1 the first launch uses 1 and
  // the second 1 + 4294967296.
  game = std::make_unique<RunningGame>(device, options.seed + (launches++ << 32), options.size, buildScene);
  Tick();
}

void Driver::Quit() {
  Game().Quit();
  game.reset();
}

void Driver::Wait(double seconds) {
  if (seconds <= 0) return;
  // With no game there is nothing to tick, so the clock jumps and `ticks` stays as it was.
  if (!game) return device.clock.Move(seconds);
  for (int64_t left = Time::TicksFor(seconds); left > 0; --left) Tick();
}

void Driver::SetFocus(bool hasFocus) { Game().SetBackground(!hasFocus); }

std::string Driver::Tap(Vec2 pixel) {
  // Asked first, since the tick may change what lies under the pixel.
  std::string hit = Screen().HitAt(pixel);
  Input::Queue({.kind = Down, .position = pixel});
  Input::Queue({.kind = Up, .position = pixel});
  Input::Queue({.kind = Leave});
  Tick();
  return hit;
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Game();
  Input::Queue({.kind = Down, .position = from});
  const int64_t steps = Time::TicksFor(seconds);
  // The press gets a tick before the first move, and each move waits for the next tick. With four
  // steps the moves lie at 0.25, 0.5, 0.75 and 1; with none, press and release share one tick.
  for (int64_t step = 1; step <= steps; ++step) {
    Tick();
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    if (from != to) Input::Queue({.kind = Move, .position = glm::mix(from, to, share)});
  }
  Input::Queue({.kind = Up, .position = to});
  Input::Queue({.kind = Leave});
  Tick();
}

void Driver::Rub(Vec2 middle, float reach) {
  for (const float row : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f}) {
    Drag(middle + Vec2{-1, row} * reach, middle + Vec2{1, row} * reach, 0.3);
  }
}

void Driver::Type(std::string text) {
  Game();
  Input::Queue({.kind = Text, .text = std::move(text)});
  Tick();
}

void Driver::PressKey(std::string name) {
  Game();
  Input::Queue({.kind = Key, .text = std::move(name)});
  Tick();
}

void Driver::Monkey(double seconds) {
  // Ticks spent in the acts count too. An act that overruns the end makes the pause negative,
  // which Wait ignores.
  for (const int64_t end = ticks + Time::TicksFor(seconds); ticks < end;) {
    MonkeyAct();
    // Mostly a brisk player, now and then one who looks away.
    const double pause = whim.Int(0, 60) == 0 ? whim.Float(5, 40) : whim.Float(0.02f, 0.9f);
    Wait(std::min(pause, static_cast<double>(end - ticks) / TicksPerSecond));
  }
}

void Driver::MonkeyAct() {
  const auto anywhere = [this] {
    const float x = whim.Float(0, 1);
    return Vec2{x, whim.Float(0, 1)} * Vec2(options.size);
  };
  const int roll = whim.Int(0, 99);
  if (roll < 40) {
    std::vector<ScreenItem> controls = Screen().Items();
    std::erase_if(controls, [](const ScreenItem& item) { return item.kind == ScreenItem::Kind::Text; });
    if (controls.empty()) return;
    const ScreenItem& chosen = controls[whim.Next() % controls.size()];
    if (chosen.kind == ScreenItem::Kind::Surface) return Rub(chosen.at, static_cast<float>(options.size.x) * 0.3f);
    Tap(chosen.at);
    constexpr const char* Entries[] = {"player@example.com", "not an address", "名字@例子", "42"};
    // Typing names no target, so the tap on the field has to come first.
    if (chosen.kind == ScreenItem::Kind::Field) Type(Entries[whim.Next() % std::size(Entries)]);
  } else if (roll < 85) {
    Tap(anywhere());
  } else {
    const Vec2 from = anywhere();
    // Rolls 85 to 89 hold the pointer still, as a long press.
    const Vec2 to = roll < 90 ? from : anywhere();
    Drag(from, to, whim.Float(0.2f, 1));
  }
}

ScreenReader Driver::Screen() const {
  Game();
  return {};
}

ScreenItem Driver::Locate(std::string_view name) const {
  std::optional<ScreenItem> item = Screen().Find(name);
  if (!item) throw std::runtime_error(fmt::format("nothing in sight is named {}", name));
  return *std::move(item);
}

const Offscreen& Driver::Draw(Pace pace) {
  Game();
  // Kept for later shots, also across launches.
  if (!offscreen) offscreen = std::make_unique<Offscreen>(options.size);
  offscreen->Draw(pace);
  return *offscreen;
}

void Driver::SaveShot(const std::string& path) {
  if (!options.inWindow) return Draw().SavePng(path);
  Game();
  if (!window) window = std::make_unique<Window>(device.settings.application.productName, options.size);
  window->HandleEvents(false);
  window->SavePicture(path);
}

RunningGame& Driver::Game() const {
  if (!game) throw std::runtime_error("the game is not running");
  return *game;
}

void Driver::Tick() {
  Game().Tick();
  ++ticks;
  // An answer from outside takes real time; without the sleep, simulated time would run far ahead
  // of it.
  if (device.network.IsBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::Delta));
}

}  // namespace drophop
