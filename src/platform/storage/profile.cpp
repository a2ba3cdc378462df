#include "platform/storage/profile.h"

#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace drophop {
namespace {

namespace fs = std::filesystem;

// A folder that holds other things is not ours to close off; our own files in it are private anyway.
bool IsUnused(const std::string& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.path().filename() != "settings.json") return false;
  }
  return true;
}

File Claim(const std::string& folder) {
  const auto unwritable = [&](std::string_view reason) {
    return FatalError(fmt::format("cannot write the profile {}: {}", folder, reason));
  };
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw unwritable(error.message());
  if (IsUnused(folder)) {
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));

  File lock = OpenPrivateFile(folder + "/lock");
  if (!lock) throw unwritable(std::strerror(errno));
  // The system drops this lock with the process, so a killed game leaves none behind.
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
    throw FatalError(fmt::format("the profile {} is in use by another game", folder));
  }
  return lock;
}

}  // namespace

Profile::Profile(std::string path) : folder(std::move(path)), lock(Claim(folder)) {}

std::string Profile::DefaultFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return fmt::format("{}/drophop", dataHome);
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw FatalError("no home folder is set: name a profile with --profile");
  return fmt::format("{}/.local/share/drophop", home);
}

std::string Profile::Path(std::string_view file) const { return fmt::format("{}/{}", folder, file); }

std::string Profile::CacheFolder() const {
  std::error_code ignored;  // whoever writes there notices, and does without the cache
  fs::create_directory(Path("cache"), ignored);
  return Path("cache");
}

}  // namespace drophop
