/*
 * Formats numbers as text and narrows them to `int` without overflow. Grouped texts are rounded
 * and formatted first and get their separators last.
 */
#include "foundation/helpers/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace drophop {
namespace {

std::string WithSeparators(std::string text) {
  const size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Works leftwards from the point or the end, so an insertion never shifts a position still to
  // come: "-1234567" gets commas at 5, then at 2. Counting from the first digit keeps "-123" from
  // becoming "-,123".
  for (size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3;) text.insert(end -= 3, ",");
  return text;
}

// Adding zero turns a negative zero into a plain one.
double Rounded(double number) { return std::round(number) + 0.0; }

}  // namespace

std::string DollarsText(int64_t cents) { return ShortestText(static_cast<double>(cents) / 100); }

std::string GroupedText(double number) { return WithSeparators(fmt::format("{:.0f}", Rounded(number))); }

// Rounding comes before formatting so that halves leave zero: 0.125 gives "0.13", where the format
// alone gives "0.12".
std::string TwoDecimalsText(double number) { return fmt::format("{:.2f}", Rounded(number * 100) / 100); }

std::string GroupedTwoDecimalsText(double number) { return WithSeparators(TwoDecimalsText(number)); }

std::string ShortestText(float number) { return fmt::format("{}", number); }

std::string ShortestText(double number) { return fmt::format("{}", number); }

int Saturated(int64_t number) { return static_cast<int>(std::clamp<int64_t>(number, INT_MIN, INT_MAX)); }

// Two `int` values cannot overflow a 64-bit sum.
int SaturatingAdd(int a, int b) { return Saturated(int64_t{a} + b); }

int RoundHalfToEven(double number) {
  // NaN would pass through the clamp, and casting it to `int` is undefined.
  return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(std::nearbyint(number), INT_MIN, INT_MAX));
}

}  // namespace drophop
