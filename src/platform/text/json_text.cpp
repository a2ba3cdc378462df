/*
 * Parses JSON under limits on depth and object size, reads integers with range checks, and writes
 * compact text. Parser errors are turned into runtime_error with messages of their own, so that no
 * piece of the input reaches a log.
 */
#include "platform/text/json_text.h"

#include <fmt/core.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace drophop {
namespace {

// Copying a value recurses, and an ordered object finds its keys one by one.
constexpr size_t MaxDepth = 32;
constexpr int MaxKeysInObject = 10'000;

}  // namespace

Json ParseJson(std::string_view text) {
  // Counts the keys of the open object at each depth. An object that starts at depth 32 resets
  // slot 33, hence two slots more than MaxDepth.
  std::array<int, MaxDepth + 2> keysAtDepth{};
  const auto checkLimits = [&](int level, Json::parse_event_t event, Json&) {
    const auto depth = static_cast<size_t>(level);
    if (depth > MaxDepth) throw std::runtime_error("the JSON is nested too deeply");
    // The parser reports an object's start one level above its keys: 0 and 1 for the outermost.
    // The reset gives each sibling object a count of its own.
    if (event == Json::parse_event_t::object_start) keysAtDepth[depth + 1] = 0;
    if (event == Json::parse_event_t::key && ++keysAtDepth[depth] > MaxKeysInObject) {
      throw std::runtime_error("a JSON object has too many keys");
    }
    return true;
  };
  try {
    // For a text of NULs alone the search gives npos, and adding 1 wraps to 0: the empty text,
    // which is a parse error.
    return Json::parse(text.substr(0, text.find_last_not_of('\0') + 1), checkLimits);
  } catch (const Json::parse_error& error) {
    throw std::runtime_error(fmt::format("not valid JSON at byte {}", error.byte));
  } catch (const Json::exception&) {
    throw std::runtime_error("a JSON number is out of range");
  }
}

int64_t JsonInt64(const Json& value) {
  // The library holds large positive integers as unsigned; 9223372036854775808 would turn negative
  // in the conversion below. A number written as 1.0 is a float and is refused.
  if (!value.is_number_integer() || (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>()))) {
    throw std::runtime_error("expected a whole number");
  }
  return value.get<int64_t>();
}

int JsonInt(const Json& value) {
  const int64_t number = JsonInt64(value);
  if (!std::in_range<int>(number)) throw std::runtime_error("a whole number is too large");
  return static_cast<int>(number);
}

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace drophop
