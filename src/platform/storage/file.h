#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace drophop {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Opens a file for appending; a new one is readable by its user alone. Empty on failure, with `errno` set.
File OpenPrivateFile(const std::string& path);

}  // namespace drophop
