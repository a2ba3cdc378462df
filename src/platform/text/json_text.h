#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/resources.h"

namespace drophop {

// Reads JSON that comes from outside: a reply, a saved entry, a settings file. NUL characters after the value are
// ignored. Throws `std::runtime_error` for a text that is not JSON, or too deep or too wide to handle safely; the
// message never quotes the text.
Json ParseJson(std::string_view text);

// The value of a JSON integer. Throws `std::runtime_error` for anything else, and for one that does not fit.
int64_t JsonInt64(const Json& value);
int JsonInt(const Json& value);

// The compact text. Characters outside ASCII stay as they are, and bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& value);

}  // namespace drophop
