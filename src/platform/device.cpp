#include "platform/device.h"

#include <malloc.h>

#include "platform/standins/social_picture.h"

namespace drophop {
namespace {

// Pictures' pixels are large and come and go with the texture cache. Each mapped on its own goes back to the system
// when it is freed; left to the heap, whose threshold for that rises with every large block freed, they leave holes
// that keep the peak of memory several MB higher. Smaller blocks stay on the heap, where reusing one costs no page
// faults.
constexpr int MappedFromBytes = 1 << 20;

}  // namespace

Device::Device(const Options& options)
    : profile(options.profileFolder),
      settings(profile.Path("settings.json")),
      clock(options.simulatedStart),
      prefs(profile.Path("prefs.sqlite")),
      journal(profile.Path("journal.jsonl")),
      rewardServer(settings, clock),
      network([this](const HttpRequest& request) { return AnswerLocally(request); },
              {.caFile = settings.rewardServer.caFile}),
      isIdSeeded(options.isIdSeeded) {
  mallopt(M_MMAP_THRESHOLD, MappedFromBytes);
}

void Device::EndTick() {
  clock.Tick();
  network.Poll();
  Save();
}

void Device::Save() {
  prefs.Commit();
  journal.Flush();
}

HttpReply Device::AnswerLocally(const HttpRequest& request) const {
  if (request.url.starts_with(SocialPicture::Host)) return {.status = HttpReply::Ok, .body = SocialPicture::Png()};
  HttpReply reply = rewardServer.Answer(request);
  // The clock is asked for about once a second, and would drown the rest.
  if (!request.url.ends_with("/time")) {
    Journal::Record("rewardServer", request.method == HttpMethod::Get ? "GET" : "POST", WithoutPassword(request.url),
                    {{"status", reply.status}});
  }
  return reply;
}

}  // namespace drophop
