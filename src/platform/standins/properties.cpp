/*
 * Renders a property value as text; flags and null go first, since fmt would write "true" and
 * "0x0" for them.
 */
#include "platform/standins/properties.h"

#include <fmt/format.h>

#include "platform/text/strings.h"

namespace drophop {

std::string PropertyValue::Text() const {
  if (const bool* flag = std::get_if<bool>(&held)) return BoolText(*flag);
  if (std::holds_alternative<std::nullptr_t>(held)) return "";
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, held);
}

}  // namespace drophop
