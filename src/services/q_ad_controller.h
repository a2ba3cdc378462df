#pragma once

#include <string>
#include <string_view>

#include "platform/core/handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/timer.h"
#include "platform/standins/advert_listener.h"
#include "platform/standins/properties.h"

namespace drophop {

// Interstitial placements, sent by name.
enum class EnumInterstitial {
  game_reset,
  game_passlevel,
  game_fail,
  adreward_no,
  foldAngel,
  onHookAngel,
  slotManchine,
  BuyBall,
  scratchCard,
};

// The one way to adverts. It shows them, paces the interstitials and reports all of it to analytics; the reward of a
// video is the requester's to grant. For videos, see "rewarded_video.h".
class Q_AdController : public Component, private AdvertListener {
 public:
  // What a video grants, for analytics alone.
  struct RewardType {
    std::string ad_income_single, ad_income_type;
    int ad_income_nums = 0;
  };

  static inline Handle<Q_AdController> Instance;

  // Starts listening to the advert service.
  void Init(const Action& callback = {});

  bool IsRewardedVideoReady() const;
  // `placement` and `rewardKey` become `from` and `fromScene`. Without a video, the error handlers run at once.
  void ShowRewardVideoAd(std::string placement, std::string rewardKey);
  // An unknown key gives the description that was given last.
  const RewardType& GetRwardType(std::string_view rewardKey);

  bool IsInterstitialVideoReady() const;
  void loadInterstitial();
  // Without an interstitial, nothing is shown and no handler runs. None of these consults `canShowInterstitial`.
  void ShowSlotInterstitialAd(EnumInterstitial place) { ShowInterstitial(place, "SlotMachine"); }
  void ShowOnHookAngelInterstitialAd(EnumInterstitial place) { ShowInterstitial(place, "AngelUI"); }
  void ShowBuyBallInterstitialAd(EnumInterstitial place) { ShowInterstitial(place, "BuyBallUI"); }
  void ShowScratchCardInterstitialAd(EnumInterstitial place) { ShowInterstitial(place, "ScratchCardUI"); }

  void ShowOfferwall(std::string placement);
  static void AdClickEvent(std::string_view eventName);

  // Each is given the placement. Every request ends in the complete handlers or in the error handlers.
  Handlers<const std::string&> onRewardVideoComplete, onRewardVideoError, onRewardVideoShowed, onRewardVideoClose;
  Handlers<> onInterstitialClose, onInterstitialError;

  // False during the pause after a granted video and after an interstitial.
  bool canShowInterstitial = true;
  Timer RewardCDTimer, InterstitialCDTimer;
  bool isAdAction = false;   // a video has been asked for in this launch
  bool isSeeAdOver = false;  // one has ended, closed or granted its reward

  std::string from, fromScene;

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void OnVideoAvailabilityChanged(bool available) override;
  void OnVideoOpened() override;
  void OnVideoStarted() override;
  void OnVideoClicked() override;
  void OnVideoEnded() override;
  void OnVideoRewarded() override;
  void OnVideoClosed() override;
  void OnVideoShowFailed(const AdvertError& error) override;

  void OnInterstitialReady() override;
  void OnInterstitialLoadFailed(const AdvertError& error) override;
  void OnInterstitialOpened() override;
  void OnInterstitialShowSucceeded() override;
  void OnInterstitialClicked() override;
  void OnInterstitialClosed() override;
  void OnInterstitialShowFailed(const AdvertError& error) override;

  void ShowInterstitial(EnumInterstitial place, std::string sceneText);
  void GrantReward();
  void FailVideo();
  void PauseInterstitials(Timer& own, const Timer& other);

  void SendAdEvent(std::string_view name, std::string_view adType, const Properties& more = {}) const;
  void SendVideoStage(std::string_view callback) const;
  void TraceVideo(std::string_view stage) const;

  RewardType rewardType;
  bool is_rewardVideo_watch_complete = false;
  bool is_Interstitial_watch_complete = false;
  bool isRewardOwed = false;  // a video is under way, and its requester has not heard the outcome
};

}  // namespace drophop
