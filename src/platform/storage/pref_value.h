#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace drophop {

// The player store has a key space of its own; every other store shares the plain one.
enum class PrefSpace { Player, Plain };

// What a preference entry holds. The first alternative is an absent entry.
using PrefValue = std::variant<std::monostate, int64_t, double, std::string>;

}  // namespace drophop
