#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace drophop {

// Carries out one line of the driver's language and answers with one line of JSON: {"ok": true, ...} or
// {"ok": false, "error": ...}. Only a `FatalError` gets out.
std::string RunCommand(Driver& driver, std::string_view line);

// The answer to a command that failed.
std::string ErrorAnswer(std::string_view error);

}  // namespace drophop
