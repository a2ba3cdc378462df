#include <gmock/gmock.h>

#include <future>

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

TEST(Http, CarriesMethodHeadersBodyAndStatus) {
  const LoopbackServer server(Echo);
  const HttpReply reply = Fetch({HttpMethod::Post,
                                 server.Url() + "/v2/user",
                                 {{"DeviceId", "d1"}, {"Content-Type", "application/json"}},
                                 "a+b="});
  EXPECT_TRUE(reply.IsHttpError());
  EXPECT_EQ(reply.body, "/v2/user a+b= d1");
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

TEST(Http, AHugeReplyIsANetworkError) {
  const LoopbackServer server([](const HttpRequest&) {
    return HttpReply{200, std::string(CurlClient::MaxReplyBytes + 1, 'x')};
  });
  EXPECT_THAT(Fetch({.url = server.Url()}).networkError, HasSubstr("too large"));
}

TEST(Http, AStalledRequestEndsByTimeLimitLostConnectionOrBeingDropped) {
  std::promise<void> release;
  const LoopbackServer server([released = release.get_future().share()](const HttpRequest& request) {
    released.wait();
    return Echo(request);
  });
  EXPECT_THAT(Fetch({.url = server.Url()}, {.timeLimitMillis = 100}).networkError, HasSubstr("Timeout"));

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
