/*
 * Answers the reward protocol inside the process from replies loaded once at construction. Answer
 * chooses by method and path, and most successful bodies pass through Pack, which encrypts the
 * JSON and then encodes it as Base64. Posted records take the way back through Unpack, only to be
 * checked. No request changes any state, so the order of requests does not matter.
 */
#include "platform/standins/local_reward_server.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/cipher.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/settings.h"
#include "platform/text/json_text.h"
#include "platform/time/clock.h"

namespace drophop {
namespace {

constexpr int BadRequest = 400;
constexpr int NotFound = 404;

std::string_view PathOf(std::string_view url) {
  if (const size_t scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
  return url.substr(std::min(url.find('/'), url.size()));
}

HttpReply Success(std::string body) { return {.status = HttpReply::Ok, .body = std::move(body)}; }

}  // namespace

// The cipher key is the digest's hex text, not its raw bytes, so the other side must derive it in
// the same way. The clock is kept by reference and has to outlive the server.
LocalRewardServer::LocalRewardServer(const Settings& settings, const Clock& clock)
    : clock(clock),
      key(ToHex(Md5(settings.application.identifier + settings.rewardServer.releaseKey))),
      iv(settings.rewardServer.iv) {
  const Json replies = Resources::LoadJson("standins/reward_server");
  config = JsonText(replies.value("config", Json()));
  winners = JsonText(replies.value("winners", Json()));
}

HttpReply LocalRewardServer::Answer(const HttpRequest& request) const {
  const std::string_view path = PathOf(request.url);
  if (request.method == HttpMethod::Get) {
    if (path == "/time") return Success(fmt::format(R"({{"time":{}}})", clock.UtcSeconds()));
    if (path == "/v2/config") return Success(Pack(config));
    if (path == "/v2/winning") return Success(Pack(winners));
    if (path == "/v2/natural") return Success(Pack(R"({"code":200,"natural":true})"));
    return {.status = NotFound};
  }
  // Every method but GET gets this far. This path is answered before the record check, so its body
  // is never opened.
  if (path == "/v2/natural") return Success("");
  if (path != "/v2/user" && path != "/v2/cash") return {.status = NotFound};
  if (!HasRecord(request)) return {.status = BadRequest};
  if (path == "/v2/cash") return Success(Pack(R"({"code":200})"));
  const DateTime now = DateTime() + TimeSpan{clock.UtcMillis()};
  return Success(
      Pack(fmt::format(R"({{"code":200,"invite":"SAMPLE","Date":"{}"}})", now.Format("yyyy-MM-ddTHH:mm:ssZ"))));
}

// A runtime_error from unpacking or parsing counts as having no record, which gives the sender a
// 400. So does valid JSON that is not an object, such as 5 or [].
bool LocalRewardServer::HasRecord(const HttpRequest& request) const {
  try {
    return ParseJson(Unpack(request.body)).is_object();
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string LocalRewardServer::Pack(std::string_view json) const { return ToBase64(AesCfb::Seal(json, key, iv)); }

std::string LocalRewardServer::Unpack(std::string_view package) const {
  return AesCfb::Open(FromBase64(package).value_or(""), key);
}

}  // namespace drophop
