#pragma once

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/resources.h"
#include "platform/device.h"
#include "platform/scene/scene.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

namespace drophop {

// A device and a scene that holds the services and the reward client alone, so that the board's own requests and
// events stay out of the way. A defect that is logged fails the test.
class ServicesScene : public testing::Test {
 protected:
  static constexpr int64_t StartTime = 1'799'143'200;  // 2027-01-05 10:00 UTC

  ServicesScene();

  // Ends a running launch, and begins a new one with an empty journal. `page` then stands for a requester.
  void Launch();
  void Wait(double seconds);

  // The name of each line of that call in the journal of this launch.
  std::vector<std::string> Names(std::string_view service, std::string_view call) const;
  // The data of each line of that service with this name, or with this call when it has no name.
  std::vector<std::string> Data(std::string_view service, std::string_view name) const;

  // "GET /time", in the order in which the local server heard them.
  std::vector<std::string> Requests() const;
  const HttpRequest& LastRequest(const std::string& endpoint) const;
  HttpReply Package(std::string_view json, int status = 200) const { return {status, device.rewardServer.Pack(json)}; }

  TimeZone zone{"UTC0"};
  TempFolder profile;
  Device device{{profile.Path(), StartTime}};
  // By endpoint, in place of the local server's own.
  std::map<std::string, HttpReply> replies;
  std::optional<Scene> scene;
  Handle<Component> page;
  std::string log;

 private:
  std::vector<Json> JournalLines() const;

  std::vector<HttpRequest> requests;
  size_t journalStart = 0;
  LogListener listener;
};

}  // namespace drophop
