#include "support/services_scene.h"

#include "platform/kit/kit.h"
#include "reward/scene/reward_client_scene.h"
#include "services/scene/services_scene.h"

namespace drophop {
namespace {

std::string EndpointOf(const HttpRequest& request) {
  const size_t path = request.url.find('/', std::string_view("local://").size());
  return (request.method == HttpMethod::Get ? "GET " : "POST ") + request.url.substr(path);
}

}  // namespace

ServicesScene::ServicesScene()
    : listener([this](LogLevel level, std::string_view line) {
        EXPECT_NE(level, LogLevel::Exception) << line;
        log.append(line).push_back('\n');
      }) {
  device.network.localServer = [this, usual = device.network.localServer](const HttpRequest& request) {
    requests.push_back(request);
    const auto chosen = replies.find(EndpointOf(request));
    return chosen == replies.end() ? usual(request) : chosen->second;
  };
}

void ServicesScene::Launch() {
  scene.reset();
  device.Save();
  journalStart = profile.Read("journal.jsonl").size();
  requests.clear();
  scene.emplace().Build([this] {
    BuildRewardClient();
    BuildServices(kit::Layer("adverts", 1));
    page = scene->Root().AddChild("page").Add<Component>();
  });
  Wait(0);
}

void ServicesScene::Wait(double seconds) {
  for (int64_t ticks = Time::TicksFor(seconds); ticks > 0; --ticks) {
    scene->Tick();
    device.EndTick();
    if (device.network.IsBusy()) usleep(1'000'000 / TicksPerSecond);
  }
}

std::vector<Json> ServicesScene::JournalLines() const {
  Journal::Current().Flush();
  std::istringstream text(profile.Read("journal.jsonl").substr(journalStart));
  std::vector<Json> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(Json::parse(line));
  return lines;
}

std::vector<std::string> ServicesScene::Names(std::string_view service, std::string_view call) const {
  std::vector<std::string> names;
  for (const Json& line : JournalLines()) {
    if (line["service"] == service && line["call"] == call) names.push_back(line["name"]);
  }
  return names;
}

std::vector<std::string> ServicesScene::Data(std::string_view service, std::string_view name) const {
  std::vector<std::string> data;
  for (const Json& line : JournalLines()) {
    if (line["service"] != service || line["call"] == "timeEvent") continue;
    if (line[line["name"] == "" ? "call" : "name"] == name) data.push_back(line["data"].dump());
  }
  return data;
}

std::vector<std::string> ServicesScene::Requests() const {
  std::vector<std::string> endpoints;
  for (const HttpRequest& request : requests) endpoints.push_back(EndpointOf(request));
  return endpoints;
}

const HttpRequest& ServicesScene::LastRequest(const std::string& endpoint) const {
  const auto found = std::find_if(requests.rbegin(), requests.rend(),
                                  [&](const HttpRequest& request) { return EndpointOf(request) == endpoint; });
  if (found == requests.rend()) throw std::runtime_error("no request " + endpoint);
  return *found;
}

}  // namespace drophop
