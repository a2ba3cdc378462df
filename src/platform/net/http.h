#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/routine.h"

namespace drophop {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct HttpReply {
  static constexpr int Ok = 200;

  int status = 0;  // 0 when no reply came
  std::string body;
  std::string networkError;

  bool IsNetworkError() const { return status == 0; }
  bool IsHttpError() const { return status >= 400; }
  bool IsError() const { return IsNetworkError() || IsHttpError(); }
  std::string ErrorText() const { return IsNetworkError() ? networkError : "HTTP " + std::to_string(status); }
};

// The address as it may be logged or shown: a password in it reads "***".
std::string WithoutPassword(std::string_view url);

// A request and, from some later tick on, its reply.
struct HttpExchange {
  HttpRequest request;
  std::optional<HttpReply> reply;
};

// Sends a request. Keep it in a routine and wait until it is done; dropping it abandons the request.
class HttpCall {
 public:
  explicit HttpCall(HttpRequest request);

  bool IsDone() const { return exchange->reply.has_value(); }
  // For `co_await`: waits until it is done.
  auto Done() const {
    return Until([this] { return IsDone(); });
  }
  const HttpReply& Reply() const { return exchange->reply.value(); }

 private:
  std::shared_ptr<HttpExchange> exchange;
};

}  // namespace drophop
