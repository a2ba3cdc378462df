#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/one_at_a_time.h"
#include "platform/net/curl_client.h"
#include "platform/net/http.h"

namespace drophop {

// The device's connection. An address that begins "local://" is answered in-process; any other goes through libcurl,
// which is not even started before the first such address.
class Network : public OneAtATime<Network> {
 public:
  using LocalServer = std::function<HttpReply(const HttpRequest&)>;

  Network(LocalServer localServer, CurlClient::Options curlOptions);

  bool IsReachable() const { return isReachable; }
  // Without a connection every request, local or under way, ends as a network error.
  void SetReachable(bool reachable) { isReachable = reachable; }

  void Send(std::weak_ptr<HttpExchange> exchange) { waiting.push_back(std::move(exchange)); }
  // Moves every request on, without waiting for any.
  void Poll();
  // Whether a request is under way outside the process, and so takes real time.
  bool IsBusy() const { return curl && curl->IsBusy(); }

  // Public so that a test can put a server of its own in its place.
  LocalServer localServer;

 private:
  void Start(const std::shared_ptr<HttpExchange>& exchange);

  CurlClient::Options curlOptions;
  std::unique_ptr<CurlClient> curl;
  std::vector<std::weak_ptr<HttpExchange>> waiting;
  bool isReachable = true;
};

}  // namespace drophop
