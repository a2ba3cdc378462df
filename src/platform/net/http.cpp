#include "platform/net/http.h"

#include "platform/net/network.h"

namespace drophop {

HttpCall::HttpCall(HttpRequest request) : exchange(std::make_shared<HttpExchange>(HttpExchange{std::move(request)})) {
  Network::Current().Send(exchange);
}

}  // namespace drophop
