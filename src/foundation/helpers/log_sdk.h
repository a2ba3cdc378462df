#pragma once

#include <exception>

#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace drophop {

class InputField;

// The reward service's log. It writes nothing until it is switched on.
class LogSdk {
 public:
  static bool IsLogOn();
  static void SetLogOn(bool on);
  // A field on the screen that repeats the error lines.
  static inline Handle<InputField> logIf;

  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void LogException(const std::exception& error);

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace drophop
