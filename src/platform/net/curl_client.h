#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace drophop {

// Requests over libcurl: HTTPS with the certificate and the host name verified, or plain HTTP to this machine alone.
// Redirects are not followed, and a request goes out once: each has a connection of its own, so that libcurl never
// sends it again on a fresh one when a kept connection turns out to have died.
class CurlClient {
 public:
  static constexpr size_t MaxReplyBytes = 1 << 20;

  struct Options {
    std::string caFile;  // empty for the system's certificates
    // To reach the server and agree on the connection.
    long connectLimitMillis = 20'000;
    // A request whose connection carries next to nothing (under a byte a second) for this long is given up, so that a
    // dead server cannot hold it for ever. A slow one may otherwise take as long as it needs.
    long silenceLimitSeconds = 90;
  };

  explicit CurlClient(Options options);
  ~CurlClient();

  void Start(const std::shared_ptr<HttpExchange>& exchange);
  // Never waits.
  void Poll();
  void FailAll(const std::string& reason);
  bool IsBusy() const { return !transfers.empty(); }

 private:
  class Transfer;

  Options options;
  void* multi;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace drophop
