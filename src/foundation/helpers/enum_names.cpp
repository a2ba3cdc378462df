/*
 * Turns the compiler's spelling of an enumeration's values into a name table, and searches that
 * table by value or by text.
 */
#include "foundation/helpers/enum_names.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace drophop::detail {

// The spelling ends in a list such as "{game::Kind::Coin, (game::Kind)1}]", where a cast stands for a nameless value.
std::vector<EnumMember> ReadMembers(std::string_view spelling) {
  std::vector<EnumMember> members;
  // Without its closing brackets the text ends in the last item's name or number.
  spelling = spelling.substr(0, spelling.find_last_not_of("}>]") + 1);
  for (int value = FirstEnumValue; !spelling.empty(); ++value) {
    const std::string_view item = spelling.substr(0, spelling.find(','));
    // "{game::Kind::Coin" leaves "Coin", and " (game::Kind)1" leaves "1".
    const std::string_view name = item.substr(item.find_last_of(":) ") + 1);
    // A bare number means that no member has this value; it is skipped, but `value` still counts
    // on.
    if (!ParseNumber<int>(name)) members.push_back({value, name});
    // No comma follows the last item, so the cut is held to what is left.
    spelling.remove_prefix(std::min(item.size() + 1, spelling.size()));
  }
  return members;
}

std::string NameAmong(std::span<const EnumMember> members, int value) {
  const auto found = std::ranges::find(members, value, &EnumMember::value);
  return found == members.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> ValueAmong(std::span<const EnumMember> members, std::string_view text) {
  const std::optional<int> number = ParseNumber<int>(text);
  for (const EnumMember& member : members) {
    // Text that is not a number leaves `number` empty, which equals no member's value.
    if (member.name == text || member.value == number) return member.value;
  }
  return std::nullopt;
}

}  // namespace drophop::detail
