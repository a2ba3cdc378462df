#pragma once

#include <string>
#include <string_view>

#include "platform/core/one_at_a_time.h"
#include "platform/storage/file.h"

namespace drophop {

// The folder that holds one player's files, locked against a second game for as long as this lives.
class Profile : public OneAtATime<Profile> {
 public:
  // Makes the folder if need be. One that cannot be written, or is in use, is a `FatalError`.
  explicit Profile(std::string folder);

  // $XDG_DATA_HOME/drophop.
  static std::string DefaultFolder();

  std::string Path(std::string_view file) const;
  // A folder for files that can be fetched again; made on first use.
  std::string CacheFolder() const;

 private:
  std::string folder;
  File lock;
};

}  // namespace drophop
