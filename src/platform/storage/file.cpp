/*
 * Opens files for appending; the owner-only mode applies at creation, so an existing file keeps
 * its permissions.
 */
#include "platform/storage/file.h"

#include <fcntl.h>

namespace drophop {

File OpenPrivateFile(const std::string& path) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  return {descriptor < 0 ? nullptr : fdopen(descriptor, "a"), std::fclose};
}

}  // namespace drophop
