#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <map>
#include <mutex>

#include "platform/net/network.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace drophop {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpReply Echo(const HttpRequest& request) {
  std::string heard = request.url + " " + request.body;
  for (const auto& [name, value] : request.headers) {
    if (name == "DeviceId") heard += " " + value;
  }
  return {.status = request.method == HttpMethod::Post ? 403 : 200, .body = heard};
}

HttpReply Fetch(HttpRequest request, CurlClient::Options options = {}) {
  Network network(Echo, std::move(options));
  const HttpCall call(std::move(request));
  EXPECT_FALSE(call.IsDone());
  for (network.Poll(); network.IsBusy(); network.Poll()) std::this_thread::sleep_for(1ms);
  return call.Reply();
}

// A plain-socket server on 127.0.0.1 that keeps its connections open, answers "ok" to every request but those of one
// path, whose connection it closes without a word, and counts what arrives.
class DroppingPeer {
 public:
  explicit DroppingPeer(std::string droppedPath) : droppedPath(std::move(droppedPath)) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 16);
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    acceptor = std::thread([this] { Accept(); });
  }

  ~DroppingPeer() {
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
    const std::lock_guard lock(mutex);
    for (int connection : connections) shutdown(connection, SHUT_RDWR);
    for (std::thread& thread : threads) thread.join();
  }

  int Arrivals(const std::string& path) {
    const std::lock_guard lock(mutex);
    return arrivals[path];
  }

  std::string url;

 private:
  void Accept() {
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
      const std::lock_guard lock(mutex);
      connections.push_back(connection);
      threads.emplace_back([this, connection] { Serve(connection); });
    }
  }

  void Serve(int connection) {
    std::string heard;
    char bytes[4096];
    for (ssize_t count; (count = read(connection, bytes, sizeof bytes)) > 0;) {
      heard.append(bytes, static_cast<size_t>(count));
      for (size_t end; (end = heard.find("\r\n\r\n")) != std::string::npos;) {
        const size_t length =
            heard.find("Content-Length: ") < end ? std::stoul(heard.substr(heard.find("Content-Length: ") + 16)) : 0;
        if (heard.size() < end + 4 + length) break;
        const size_t pathStart = heard.find(' ') + 1;
        const std::string path = heard.substr(pathStart, heard.find(' ', pathStart) - pathStart);
        heard.erase(0, end + 4 + length);
        {
          const std::lock_guard lock(mutex);
          ++arrivals[path];
        }
        if (path == droppedPath) return (void)shutdown(connection, SHUT_RDWR);
        constexpr std::string_view Ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        if (write(connection, Ok.data(), Ok.size()) < 0) return;
      }
    }
  }

  std::string droppedPath;
  int listener = -1;
  std::thread acceptor;
  std::mutex mutex;
  std::vector<int> connections;
  std::vector<std::thread> threads;
  std::map<std::string, int> arrivals;
};

TEST(Http, CarriesMethodHeadersBodyAndStatus) {
  const LoopbackServer server(Echo);
  const HttpReply reply = Fetch({HttpMethod::Post,
                                 server.Url() + "/v2/user",
                                 {{"DeviceId", "d1"}, {"Content-Type", "application/json"}},
                                 "a+b="});
  EXPECT_TRUE(reply.IsHttpError());
  EXPECT_EQ(reply.body, "/v2/user a+b= d1");
}

TEST(Http, ARequestWhoseConnectionDiesIsANetworkErrorAndIsNeverSentAgain) {
  for (const auto& [method, path] :
       {std::pair{HttpMethod::Post, "/v2/cash"}, {HttpMethod::Post, "/v2/user"}, {HttpMethod::Get, "/v2/config"}}) {
    DroppingPeer peer(path);
    Network network(Echo, {});
    const auto send = [&network](HttpRequest request) {
      const HttpCall call(std::move(request));
      for (network.Poll(); network.IsBusy(); network.Poll()) std::this_thread::sleep_for(1ms);
      return call.Reply();
    };
    EXPECT_EQ(send({.url = peer.url + "/time"}).status, 200);
    EXPECT_TRUE(send({method, peer.url + path, {}, "package"}).IsNetworkError());
    EXPECT_EQ(send({.url = peer.url + "/time"}).status, 200);
    EXPECT_EQ(peer.Arrivals(path), 1) << path;
  }
}

TEST(Http, TrustsOnlyACertificateThatIsKnownAndNamesTheHost) {
  const TempFolder folder;
  const LoopbackServer right(Echo, {"localhost", folder.Path("right.pem")});
  const LoopbackServer misnamed(Echo, {"elsewhere.example", folder.Path("misnamed.pem")});
  EXPECT_EQ(Fetch({.url = right.Url()}, {.caFile = folder.Path("right.pem")}).status, 200);
  EXPECT_THAT(Fetch({.url = right.Url()}).networkError, HasSubstr("certificate"));
  EXPECT_THAT(Fetch({.url = misnamed.Url()}, {.caFile = folder.Path("misnamed.pem")}).networkError,
              HasSubstr("certificate"));
}

TEST(Http, RefusesWhatCouldLeakOrBeForged) {
  for (const char* url : {"http://reward.invalid/time", "http://127.0.0.1.invalid/", "http://localhost@reward.invalid/",
                          "file:///dev/null", "ftp://127.0.0.1/"}) {
    EXPECT_THAT(Fetch({.url = url}).networkError, HasSubstr("only HTTPS")) << url;
  }
  EXPECT_THAT(Fetch({.url = "/time"}).networkError, HasSubstr("malformed"));
  EXPECT_THAT(Fetch({.url = "http://127.0.0.1:1", .headers = {{"DeviceId", "a\r\nIsNatural: True"}}}).networkError,
              HasSubstr("line break"));
}

TEST(Http, AnAddressIsShownWithoutItsPassword) {
  for (const auto& [url, shown] : {std::pair{"https://user:secret@host/v2/cash", "https://user:***@host/v2/cash"},
                                   {"https://:secret@host", "https://:***@host"},
                                   {"https://user:se@cr:et@host:8443", "https://user:***@host:8443"},
                                   {"https://user@host:8443/a:b@c", "https://user@host:8443/a:b@c"},
                                   {"https://host/time?who=a:b@c", "https://host/time?who=a:b@c"},
                                   {"local://foreign", "local://foreign"},
                                   {"host:secret@", "host:secret@"}}) {
    EXPECT_EQ(WithoutPassword(url), shown);
  }
}

TEST(Http, AHugeReplyIsANetworkError) {
  const LoopbackServer server([](const HttpRequest&) {
    return HttpReply{200, std::string(CurlClient::MaxReplyBytes + 1, 'x')};
  });
  EXPECT_THAT(Fetch({.url = server.Url()}).networkError, HasSubstr("too large"));
}

TEST(Http, AStalledRequestEndsBySilenceLostConnectionOrBeingDropped) {
  std::promise<void> release;
  const LoopbackServer server([released = release.get_future().share()](const HttpRequest& request) {
    released.wait();
    return Echo(request);
  });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_THAT(Fetch({.url = server.Url()}, {.silenceLimitSeconds = 1}).networkError, HasSubstr("Timeout"));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

  Network network(Echo, {});
  std::optional<HttpCall> call(HttpRequest{.url = server.Url()});
  network.Poll();
  EXPECT_TRUE(network.IsBusy());
  call.reset();
  network.Poll();
  EXPECT_FALSE(network.IsBusy());

  call.emplace(HttpRequest{.url = server.Url()});
  network.Poll();
  network.SetReachable(false);
  network.Poll();
  EXPECT_TRUE(call->IsDone() && call->Reply().IsNetworkError());
  release.set_value();
}

}  // namespace
}  // namespace drophop
