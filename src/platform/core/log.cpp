/*
 * Passes each written line to the living listeners first, then prints it to standard error if its
 * level qualifies.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>
#include <vector>

namespace drophop {
namespace {

// In the order of `LogLevel`, whose values index it.
constexpr std::array LevelNames{"log", "warning", "error", "drophop", "exception"};

bool isVerbose = false;
std::vector<LogListener*> listeners;

bool IsPrinted(LogLevel level) { return isVerbose || level >= LogLevel::Notice; }

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // The list is walked in place, so a callback must not create or destroy a listener.
  for (LogListener* listener : listeners) listener->callback(level, line);
  if (!IsPrinted(level)) return;
  std::fprintf(stderr, "%s: %.*s\n", LevelNames[static_cast<size_t>(level)], static_cast<int>(line.size()),
               line.data());
}

void Log::SetVerbose(bool verbose) { isVerbose = verbose; }

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Skips the formatting when nobody would hear the line.
  if (IsPrinted(level) || !listeners.empty()) Write(level, fmt::vformat(format, args));
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) { listeners.push_back(this); }

LogListener::~LogListener() { std::erase(listeners, this); }

}  // namespace drophop
