#pragma once

namespace drophop {

enum class BlColorBallType { white, red };

// A ticket holds five white numbers and then the red one.
constexpr int TicketLength = 6;

constexpr BlColorBallType ColorOfSlot(int position) {
  return position >= TicketLength - 1 ? BlColorBallType::red : BlColorBallType::white;
}

constexpr int HighestNumber(BlColorBallType type) { return type == BlColorBallType::red ? 26 : 69; }

}  // namespace drophop
