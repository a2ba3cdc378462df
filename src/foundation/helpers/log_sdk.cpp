#include "foundation/helpers/log_sdk.h"

#include "platform/core/utf8.h"
#include "platform/scene/scene_local.h"
#include "platform/ui/input_field.h"

namespace drophop {
namespace {

// In characters.
constexpr size_t LongestWholeLine = 500;
constexpr size_t KeptOfLongerLine = 100;
// Of the lines on the screen: far more than a field can show. Trimmed as they come, since a busy tick logs many.
constexpr size_t KeptFieldBytes = 3000;

SceneLocal<bool> showLog;

std::string Shortened(const std::string& line) {
  const std::u32string characters = DecodeUtf8(line);
  return characters.size() > LongestWholeLine ? EncodeUtf8(characters.substr(0, KeptOfLongerLine)) + "......" : line;
}

}  // namespace

bool LogSdk::IsLogOn() { return *showLog; }

void LogSdk::SetLogOn(bool on) { *showLog = on; }

void LogSdk::LogException(const std::exception& error) {
  if (IsLogOn()) drophop::Log::Write(LogLevel::Exception, error.what());
}

void LogSdk::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (!IsLogOn()) return;
  const std::string line = fmt::vformat(format, args);
  drophop::Log::Write(level, line);
  if (level != LogLevel::Error || !logIf) return;
  std::string shown = logIf->GetText() + Shortened(line) + "\r\n";
  if (shown.size() > 2 * KeptFieldBytes) shown.erase(0, shown.find('\n', shown.size() - KeptFieldBytes) + 1);
  logIf->SetText(shown);
}

}  // namespace drophop
