#pragma once

#include <string>

namespace drophop::bench {

// Notes a measured figure beside its goal, for the table at the end of the run.
void ExpectAtMost(std::string measure, double figure, double goal, std::string unit);
void ExpectAtLeast(std::string measure, double figure, double goal, std::string unit);
void PrintGoals();

}  // namespace drophop::bench
