/*
 * Hides passwords in addresses and hands new calls to the current Network, which later fills in
 * the shared exchange.
 */
#include "platform/net/http.h"

#include "platform/net/network.h"

namespace drophop {

std::string WithoutPassword(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::string(url);
  const size_t start = scheme + 3;
  const std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
  const size_t at = authority.rfind('@');
  const size_t colon = authority.find(':');
  if (at == std::string_view::npos || colon > at) return std::string(url);
  return fmt::format("{}***{}", url.substr(0, start + colon + 1), url.substr(start + at));
}

HttpCall::HttpCall(HttpRequest request) : exchange(std::make_shared<HttpExchange>(HttpExchange{std::move(request)})) {
  Network::Current().Send(exchange);
}

}  // namespace drophop
