#include "platform/device.h"

#include "platform/standins/social_picture.h"

namespace drophop {

// Members are built in the order of their declaration: the profile must precede the paths taken
// from it, and the settings and clock must precede the reward server.
Device::Device(const Options& options)
    : profile(options.profileFolder),
      settings(profile.Path("settings.json")),
      clock(options.simulatedStart),
      prefs(profile.Path("prefs.sqlite")),
      journal(profile.Path("journal.jsonl")),
      rewardServer(settings, clock),
      network([this](const HttpRequest& request) { return AnswerLocally(request); },
              {.caFile = settings.rewardServer.caFile}),
      isIdSeeded(options.isIdSeeded) {}

void Device::EndTick() {
  // Polling follows the clock so that it runs at the new time, and saving comes last to include
  // what polling changed.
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
