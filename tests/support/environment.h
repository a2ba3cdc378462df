#pragma once

#include <cstdlib>
#include <string>

namespace drophop {

// Lets a long run be asked for without changing the test.
inline double FromEnvironment(const char* name, double otherwise) {
  const char* given = std::getenv(name);
  return given ? std::stod(given) : otherwise;
}

}  // namespace drophop
