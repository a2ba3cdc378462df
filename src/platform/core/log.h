#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace drophop {

// The game traces its ordinary work at every level up to `Error`. `Notice` is for what the person running it should
// read, and `Exception` for a defect; only those two reach the terminal unless the log is switched on.
enum class LogLevel { Info, Warning, Error, Notice, Exception };

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Notice(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Notice, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view line);

  // Whether the lines below `Notice` go to standard error too.
  static void SetVerbose(bool verbose);

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Hears every line, at every level, for as long as it lives.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend class Log;
  Callback callback;
};

}  // namespace drophop
