/*
 * Gathers a formatted row for each figure as it is measured and prints the rows together, in the
 * order they were noted.
 */
#include "goals.h"

#include <fmt/core.h>

#include <vector>

namespace drophop::bench {
namespace {

std::vector<std::string> rows;

void Note(std::string_view measure, double figure, std::string_view bound, double goal, std::string_view unit,
          bool isMet) {
  rows.push_back(fmt::format("{:<62} {:>8.2f} {:<6} {:>8} {:<5} {}", measure, figure, unit, bound, goal,
                             isMet ? "met" : "NOT MET"));
}

}  // namespace

void ExpectAtMost(std::string measure, double figure, double goal, std::string unit) {
  // A figure equal to its goal meets it; one that is not a number fails both kinds of comparison
  // and shows as not met.
  Note(measure, figure, "at most", goal, unit, figure <= goal);
}

void ExpectAtLeast(std::string measure, double figure, double goal, std::string unit) {
  Note(measure, figure, "at least", goal, unit, figure >= goal);
}

void PrintGoals() {
  fmt::print("\n");
  for (const std::string& row : rows) fmt::print("{}\n", row);
}

}  // namespace drophop::bench
