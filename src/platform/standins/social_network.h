#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/handlers.h"

namespace drophop {

// Stands in for the social-login service. It logs in one local user, whose picture `SocialPicture` serves. Answers
// come in the next tick, unless their owner is gone.
struct SocialNetwork {
  static bool IsInitialized();
  static void Init(const Tracked& owner, Action onComplete);
  static void ActivateApp();
  // Answers with the user's id, which is empty when nobody logged in.
  static void LogIn(const Tracked& owner, std::string_view readPermissions,
                    std::function<void(const std::string& userId)> answer);
};

}  // namespace drophop
