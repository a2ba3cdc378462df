#include "platform/standins/journal.h"

#include <sys/stat.h>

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
  fileBytes = file && fstat(fileno(file.get()), &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
  return file != nullptr;
}

void Journal::Record(std::string_view service, std::string_view call, std::string_view name, const Properties& data) {
  Json line = {{"service", service}, {"call", call}, {"name", name}, {"data", Json::object()}};
  Json& fields = line["data"];
  fields.get_ref<Json::object_t&>().reserve(data.size());
  for (const Property& property : data) {
    std::visit([&](const auto& value) { fields[property.key] = value; }, property.value.held);
  }
  Current().pending.append(JsonText(line)).push_back('\n');
}

void Journal::Flush() {
  if (pending.empty()) return;
  if (fileBytes >= RotateAtBytes) {
    file.reset();
    std::rename(path.c_str(), (path + ".1").c_str());
  }
  const bool isWritten = (file || Open()) && std::fputs(pending.c_str(), file.get()) >= 0 && !std::fflush(file.get());
  if (!isWritten && !hasReportedFailure) {
    Log::Notice("cannot write {}: {}", path, std::strerror(errno));
    hasReportedFailure = true;
  }
  if (isWritten) fileBytes += pending.size();
  pending.clear();
}

}  // namespace drophop
