#pragma once

#include <string>
#include <string_view>

#include "platform/core/one_at_a_time.h"
#include "platform/standins/properties.h"
#include "platform/storage/file.h"

namespace drophop {

// Where the stand-ins note what a phone's services would have been told: one JSON line a call. A full file is renamed
// to end in ".1", replacing the one before it.
class Journal : public OneAtATime<Journal> {
 public:
  static constexpr size_t RotateAtBytes = 2 << 20;
  // Of each text of a line; a longer one is cut short.
  static constexpr size_t LongestText = 4096;

  // A file that cannot be opened is a `FatalError`.
  explicit Journal(std::string path);
  ~Journal();

  static void Record(std::string_view service, std::string_view call, std::string_view name = "",
                     const Properties& data = {});
  // Writes the recorded lines. The game goes on without those that cannot be written.
  void Flush();

 private:
  static constexpr const char* CutMark = "…";

  static std::string Cut(std::string_view text);
  bool Open();

  std::string path;
  File file{nullptr, nullptr};
  size_t fileBytes = 0;
  std::string pending;
  bool hasReportedFailure = false;
};

}  // namespace drophop
