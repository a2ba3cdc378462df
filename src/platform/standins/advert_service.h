#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/standins/advert_listener.h"

namespace drophop {

enum class AdvertKind { Video, Interstitial };

// Stands in for the ads-mediation service, behaving as `Device::advertMode` says. An advert is a few seconds for
// which the game is suspended and a placeholder covers the screen.
class AdvertService : public Component {
 public:
  static constexpr float AdvertSeconds = 3;

  static inline Handle<AdvertService> ins;

  struct Options {
    std::string_view appKey;
    bool trackNetworkState = false;
    bool adaptersDebug = false;
  };
  void Init(const Options& options);
  void ValidateIntegration();
  void SetListener(const Tracked& owner, AdvertListener& newListener);
  void SetPaused(bool paused);

  // Neither is ready while an advert is under way.
  bool IsVideoAvailable() const;
  bool IsInterstitialReady() const;
  void LoadInterstitial();
  void Show(AdvertKind kind);
  void ShowOfferwall();

  // For the placeholder: what it is told, and what the viewer can do.
  Handlers<AdvertKind> onOpen;
  Handlers<float> onPlay;  // seconds so far, every tick
  Handlers<> onClose;
  void Click();
  void CloseEarly();

 private:
  struct Advert {
    AdvertKind kind;
    int64_t ticksPlayed = 0;
    bool isOpen = false;
    bool isClicked = false;
    bool isCutShort = false;
  };

  void Awake() override { ins = this; }
  void ServiceUpdate() override;

  void AdvanceLoading();
  void Open();
  void Play();
  void Close(bool wasWatched);
  template <class... Args>
  void Tell(void (AdvertListener::*callback)(Args...), std::type_identity_t<Args>... args);

  Identity listenerOwner;
  AdvertListener* listener = nullptr;

  // Ticks until a load ends; 0 when none is under way.
  int64_t videoLoadTicks = 0, interstitialLoadTicks = 0;
  bool isVideoLoaded = false, isInterstitialLoaded = false;
  bool wasVideoAvailable = false;
  std::optional<Advert> advert;
};

}  // namespace drophop
