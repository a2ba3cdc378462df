#pragma once

#include <string>
#include <string_view>

namespace drophop {

// Stands in for the social network's picture service. Every path on it gives the local user's portrait.
struct SocialPicture {
  static constexpr std::string_view Host = "local://social";

  // The bytes of a 200 × 200 picture.
  static std::string Png();
};

}  // namespace drophop
