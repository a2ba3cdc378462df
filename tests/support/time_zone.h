#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace drophop {

// Puts the process into a time zone for as long as it lives.
class TimeZone {
 public:
  explicit TimeZone(const char* rule) {
    if (const char* set = std::getenv("TZ")) before = set;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~TimeZone() {
    before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> before;
};

}  // namespace drophop
