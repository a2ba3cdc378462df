/*
 * Plays adverts as a small state machine stepped by `ServiceUpdate`. Loading is a countdown in
 * ticks; `Show` only notes the request, the next update opens the advert, and later updates play
 * it until `Close`. The device's advert mode is read at each decision, so changing it takes effect
 * midway. `Init` must run before the first video can load, and results reach the listener through
 * `Tell`.
 */
#include "platform/standins/advert_service.h"

#include "platform/device.h"
#include "platform/scene/scene.h"

namespace drophop {
namespace {

constexpr std::string_view Service = "adverts";
constexpr float FirstVideoSeconds = 1.5f;
constexpr float InterstitialLoadSeconds = 0.5f;
constexpr float SkipAfterSeconds = 1;
constexpr int NoFillCode = 1, CannotShowCode = 2;

AdvertMode Mode() { return Device::Current().advertMode; }

std::string_view KindName(AdvertKind kind) { return kind == AdvertKind::Video ? "video" : "interstitial"; }

// Whether a countdown ends in this tick.
bool Expires(int64_t& ticksLeft) { return ticksLeft > 0 && --ticksLeft == 0; }

}  // namespace

// A fault in one callback must not cost the next: the one after "ended" carries the reward.
template <class... Args>
void AdvertService::Tell(void (AdvertListener::*callback)(Args...), std::type_identity_t<Args>... args) {
  // The owner's identity guards the raw pointer: once the owner is gone, callbacks are dropped.
  if (listenerOwner.IsAlive()) Guarded([&] { std::invoke(callback, listener, args...); });
}

void AdvertService::Init(const Options& options) {
  Journal::Record(Service, "init", "",
                  {{"trackNetworkState", options.trackNetworkState}, {"adaptersDebug", options.adaptersDebug}});
  // 1.5 seconds are 90 ticks. Interstitials have no such first load and wait for
  // `LoadInterstitial`.
  videoLoadTicks = Time::TicksFor(FirstVideoSeconds);
}

void AdvertService::ValidateIntegration() { Journal::Record(Service, "validateIntegration"); }

// The listener must live at least as long as the owner, because only the owner is checked.
void AdvertService::SetListener(const Tracked& owner, AdvertListener& newListener) {
  listenerOwner = owner.Id();
  listener = &newListener;
}

void AdvertService::SetPaused(bool paused) { Journal::Record(Service, paused ? "pause" : "resume"); }

bool AdvertService::IsVideoAvailable() const { return isVideoLoaded && !advert && Mode() != AdvertMode::Empty; }

bool AdvertService::IsInterstitialReady() const {
  return isInterstitialLoaded && !advert && Mode() != AdvertMode::Empty;
}

void AdvertService::LoadInterstitial() {
  // A request during a load is ignored, so it neither restarts the countdown nor brings a second
  // answer.
  if (interstitialLoadTicks > 0) return;
  Journal::Record(Service, "load", KindName(AdvertKind::Interstitial));
  interstitialLoadTicks = Time::TicksFor(InterstitialLoadSeconds);
}

void AdvertService::Show(AdvertKind kind) {
  // A request that cannot be met is dropped without a callback, so callers should ask for
  // availability first.
  if (!(kind == AdvertKind::Video ? IsVideoAvailable() : IsInterstitialReady())) return;
  Journal::Record(Service, "show", KindName(kind));
  advert = Advert{kind};
}

void AdvertService::ShowOfferwall() { Journal::Record(Service, "show", "offerwall"); }

void AdvertService::Click() {
  if (advert) advert->isClicked = true;
}

void AdvertService::CloseEarly() {
  if (advert) advert->isCutShort = true;
}

void AdvertService::ServiceUpdate() {
  // Only the background stops adverts. The advert's own suspension must not, or it would never
  // play to its end.
  if (Scene::IsSuspended(Suspension::Background)) return;
  AdvanceLoading();
  if (advert) advert->isOpen ? Play() : Open();
}

void AdvertService::AdvanceLoading() {
  if (Expires(videoLoadTicks)) isVideoLoaded = true;
  // Comparing with the last reported value catches each cause alike: a finished load, a change of
  // mode, or an advert being shown. After `Show`, a loaded video is thus reported unavailable
  // before the advert opens.
  if (IsVideoAvailable() != wasVideoAvailable) {
    wasVideoAvailable = !wasVideoAvailable;
    Tell(&AdvertListener::OnVideoAvailabilityChanged, wasVideoAvailable);
  }
  if (!Expires(interstitialLoadTicks)) return;
  isInterstitialLoaded = Mode() != AdvertMode::Empty;
  if (isInterstitialLoaded) {
    Tell(&AdvertListener::OnInterstitialReady);
  } else {
    Tell(&AdvertListener::OnInterstitialLoadFailed, {NoFillCode, "No advert to load"});
  }
}

void AdvertService::Open() {
  const AdvertKind kind = advert->kind;
  const bool isVideo = kind == AdvertKind::Video;
  if (Mode() == AdvertMode::Fail) {
    // Cleared before the callback, so the listener finds no advert on. The loaded flag stays set,
    // and the same advert can be tried again.
    advert.reset();
    Tell(isVideo ? &AdvertListener::OnVideoShowFailed : &AdvertListener::OnInterstitialShowFailed,
         {CannotShowCode, "The advert could not be shown"});
    return;
  }
  advert->isOpen = true;
  (isVideo ? isVideoLoaded : isInterstitialLoaded) = false;
  // The game is paused before the listener hears that the advert has opened.
  Scene::Suspend(Suspension::Advert);
  onOpen(kind);
  Tell(isVideo ? &AdvertListener::OnVideoOpened : &AdvertListener::OnInterstitialOpened);
  Tell(isVideo ? &AdvertListener::OnVideoStarted : &AdvertListener::OnInterstitialShowSucceeded);
}

void AdvertService::Play() {
  // The mark is taken back as it is read, so a click is reported once.
  if (std::exchange(advert->isClicked, false)) {
    Tell(advert->kind == AdvertKind::Video ? &AdvertListener::OnVideoClicked : &AdvertListener::OnInterstitialClicked);
  }
  const int64_t played = ++advert->ticksPlayed;
  // Tested before the early close, so a cut in the very last tick still counts as watched. In
  // `Skip` mode the advert otherwise closes at tick 60.
  if (played >= Time::TicksFor(AdvertSeconds)) return Close(true);
  if (advert->isCutShort || (Mode() == AdvertMode::Skip && played >= Time::TicksFor(SkipAfterSeconds))) {
    return Close(false);
  }
  onPlay(static_cast<float>(played) * Time::Delta);
}

void AdvertService::Close(bool wasWatched) {
  // The advert is removed first, so the handlers and callbacks below see none showing.
  const AdvertKind kind = std::exchange(advert, std::nullopt)->kind;
  Journal::Record(Service, "closed", KindName(kind), {{"watched", wasWatched}});
  onClose();
  // Comes before the listener's callbacks, so a reward is given after the game has been told to go
  // on.
  Scene::Resume(Suspension::Advert);
  if (kind == AdvertKind::Interstitial) return Tell(&AdvertListener::OnInterstitialClosed);

  // The next video is there a tick later, so that none can start between these three.
  videoLoadTicks = 1;
  // A video cut short reports only that it has closed.
  if (wasWatched) {
    Tell(&AdvertListener::OnVideoEnded);
    Tell(&AdvertListener::OnVideoRewarded);
  }
  Tell(&AdvertListener::OnVideoClosed);
}

}  // namespace drophop
