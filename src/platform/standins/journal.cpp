/*
 * Gathers service calls as JSON lines in memory and appends them to a file in batches. Recording
 * only adds to the current journal's pending text, so lines since the last flush are lost if the
 * process is killed. Flushing writes them out, and the destructor flushes once more.
 */
#include "platform/standins/journal.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/text/json_text.h"

namespace drophop {

Journal::Journal(std::string filePath) : path(std::move(filePath)) {
  if (!Open()) throw FatalError(fmt::format("cannot write {}: {}", path, std::strerror(errno)));
}

Journal::~Journal() { Flush(); }

bool Journal::Open() {
  file = OpenPrivateFile(path);
  struct stat status;
  // What earlier runs left in the file counts towards the rotation limit.
  fileBytes = file && fstat(fileno(file.get()), &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
  return file != nullptr;
}

void Journal::Record(std::string_view service, std::string_view call, std::string_view name, const Properties& data) {
  Json line = {{"service", Cut(service)}, {"call", Cut(call)}, {"name", Cut(name)}, {"data", Json::object()}};
  Json& fields = line["data"];
  fields.get_ref<Json::object_t&>().reserve(data.size());
  for (const Property& property : data) {
    std::visit(
        [&](const auto& value) {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            // A key given twice keeps its last value; ProductAnalytics::Track relies on this.
            fields[Cut(property.key)] = Cut(value);
          } else {
            fields[Cut(property.key)] = value;
          }
        },
        property.value.held);
  }
  Current().pending.append(JsonText(line)).push_back('\n');
}

std::string Journal::Cut(std::string_view text) {
  if (text.size() <= LongestText) return std::string(text);
  // The mark takes three bytes, so the cut starts at 4093 and moves back until the first byte
  // dropped begins a character.
  size_t end = LongestText - std::string_view(CutMark).size();
  // Not inside a character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + CutMark;
}

void Journal::Flush() {
  std::string_view rest = pending;
  while (!rest.empty()) {
    if (fileBytes >= RotateAtBytes) {
      file.reset();
      std::rename(path.c_str(), (path + ".1").c_str());
    }
    // Whole lines, at least one, until the file is full.
    size_t end = 0;
    // The line that reaches the limit is still written whole: with 10 bytes left, a 50-byte line
    // goes in and the next one starts a new file.
    do {
      end = std::min(rest.find('\n', end), rest.size() - 1) + 1;
    } while (end < rest.size() && fileBytes + end < RotateAtBytes);
    const std::string_view lines = rest.substr(0, end);
    // After a rotation the file is empty, so Open makes the new one and takes the byte count from
    // it.
    const bool isWritten = (file || Open()) && std::fwrite(lines.data(), 1, lines.size(), file.get()) == lines.size() &&
                           !std::fflush(file.get());
    if (!isWritten) {
      if (!hasReportedFailure) Log::Notice("cannot write {}: {}", path, std::strerror(errno));
      hasReportedFailure = true;
      break;
    }
    fileBytes += lines.size();
    rest.remove_prefix(lines.size());
  }
  // This also drops what a failed write left over, so pending text does not pile up while the disk
  // refuses it.
  pending.clear();
}

}  // namespace drophop
