#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/http.h"

namespace httplib {
class Server;
}

namespace drophop {

// A listener on 127.0.0.1, for reaching a server through libcurl. It answers on threads of its own.
class LoopbackServer {
 public:
  using Answer = std::function<HttpReply(const HttpRequest&)>;

  // A fresh self-signed certificate for a host name, written to a file so that a client can be told to trust it.
  struct Tls {
    std::string hostName, certificatePath;
  };

  explicit LoopbackServer(Answer answer);
  LoopbackServer(Answer answer, const Tls& tls);
  ~LoopbackServer();

  // Scheme, host and port.
  const std::string& Url() const { return url; }

 private:
  void Listen(const std::string& origin, Answer answer);

  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  std::string url;
};

}  // namespace drophop
