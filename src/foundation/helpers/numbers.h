#pragma once

#include <cstdint>
#include <string>

namespace drophop {

// Number texts have one form whatever the locale: "," between thousands and "." before the decimals.

// Cents as dollars in the shortest form: 6 is "0.06", 150 is "1.5", 100 is "1".
std::string DollarsText(int64_t cents);
// A whole number with thousands separators: "1,234,567". Halves round away from zero.
std::string GroupedText(double number);
// Two decimals: "12345.60".
std::string TwoDecimalsText(double number);
// Two decimals and thousands separators: "12,345.60".
std::string GroupedTwoDecimalsText(double number);
// The fewest digits that read back as the same number: "0.1", "2".
std::string ShortestText(float number);
std::string ShortestText(double number);

// These stop at the ends of the integer range instead of overflowing.
int Saturated(int64_t number);
int SaturatingAdd(int a, int b);
// 12.5 gives 12 and 13.5 gives 14.
int RoundHalfToEven(double number);

}  // namespace drophop
