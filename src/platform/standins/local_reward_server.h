#pragma once

#include <string>
#include <string_view>

#include "platform/net/http.h"

namespace drophop {

class Clock;
class Settings;

// Stands in for the reward server: it speaks the real protocol, keeps nothing and pays nothing. Its replies are in
// data/standins/reward_server.json.
class LocalRewardServer {
 public:
  LocalRewardServer(const Settings& settings, const Clock& clock);

  // Goes by the method and the address's path alone, so it can sit behind any host.
  HttpReply Answer(const HttpRequest& request) const;

  // A JSON text as a package, and back again. Opening throws when the text is not a package.
  std::string Pack(std::string_view json) const;
  std::string Unpack(std::string_view package) const;

 private:
  bool HasRecord(const HttpRequest& request) const;

  const Clock& clock;
  std::string key, iv;
  std::string config, winners;
};

}  // namespace drophop
