/*
 * Shortens a number by thousands until it is below 1000 or the units run out.
 */
#include "foundation/helpers/q_mathf.h"

#include <fmt/core.h>

namespace drophop {

std::string Q_Mathf::FormatNum(double number, std::span<const std::string> units) {
  size_t unit = 0;
  for (; number >= 1000 && unit + 1 < units.size(); ++unit) number /= 1000;
  return fmt::format("{:.0f}{}", number, units.empty() ? "" : units[unit]);
}

}  // namespace drophop
