#pragma once

#include <stdexcept>

#include "platform/core/log.h"

namespace drophop {

// A fault that the game cannot run with: a missing resource, a bad table, an unusable profile. Nothing swallows it;
// its text is the one line that the program prints before it stops.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs game code on behalf of the engine. An exception ends that call alone and is logged.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, error.what());
  }
}

}  // namespace drophop
