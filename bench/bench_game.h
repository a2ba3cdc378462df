#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "drive/driver.h"

namespace drophop::bench {

// How long a call takes on the wall clock, in milliseconds.
template <class Call>
double Milliseconds(Call&& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The game of a player who has had the welcome gift and the guide, on a profile that goes when this does.
class BenchGame {
 public:
  static constexpr PixelSize ScreenSize{540, 960};

  BenchGame();
  ~BenchGame();

  void PassLoadingScreen();
  void Tick() { driver->Wait(Time::Delta); }
  // Drops as many balls as it takes to have that many in play.
  void TopUpBalls(int count);
  // What a player does for a while: drops balls, looks on, and answers whatever pops up.
  void PlayOrdinarily(double seconds);

  std::optional<Driver> driver;

 private:
  std::string profileFolder;
  RandomStream whim{1};
};

}  // namespace drophop::bench
