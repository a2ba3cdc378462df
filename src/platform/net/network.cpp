/*
 * Queues requests until Poll, then answers each at once or passes it to libcurl, which the same
 * Poll moves on. Exchanges dropped while queued are never started.
 */
#include "platform/net/network.h"

namespace drophop {
namespace {

constexpr const char* NoConnection = "no network connection";

}  // namespace

Network::Network(LocalServer localServer, CurlClient::Options curlOptions)
    : localServer(std::move(localServer)), curlOptions(std::move(curlOptions)) {}

void Network::Poll() {
  // The queue is emptied first, so a request sent by the local server's own code waits for the
  // next Poll instead of changing the list being walked.
  for (const auto& sent : std::exchange(waiting, {})) {
    if (const auto exchange = sent.lock()) Start(exchange);
  }
  if (!IsBusy()) return;
  if (isReachable) {
    curl->Poll();
  } else {
    curl->FailAll(NoConnection);
  }
}

void Network::Start(const std::shared_ptr<HttpExchange>& exchange) {
  if (!isReachable) {
    exchange->reply = HttpReply{.networkError = NoConnection};
  } else if (exchange->request.url.starts_with("local://")) {
    exchange->reply = localServer(exchange->request);
  } else {
    if (!curl) curl = std::make_unique<CurlClient>(curlOptions);
    curl->Start(exchange);
  }
}

}  // namespace drophop
