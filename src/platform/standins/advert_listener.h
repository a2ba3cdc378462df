/*
 * The callbacks through which the advert service reports loading, showing and closing, one group
 * for videos and one for interstitials.
 */
#pragma once

#include <string>

namespace drophop {

struct AdvertError {
  int code = 0;
  std::string description;
};

// What the advert service reports, always in a later tick than the request.
class AdvertListener {
 public:
  virtual void OnVideoAvailabilityChanged(bool available) = 0;
  virtual void OnVideoOpened() = 0;
  virtual void OnVideoStarted() = 0;
  virtual void OnVideoClicked() = 0;
  // Sent with the reward, just before the close, and only for a video played to its end.
  virtual void OnVideoEnded() = 0;
  virtual void OnVideoRewarded() = 0;
  virtual void OnVideoClosed() = 0;
  virtual void OnVideoShowFailed(const AdvertError& error) = 0;

  virtual void OnInterstitialReady() = 0;
  virtual void OnInterstitialLoadFailed(const AdvertError& error) = 0;
  virtual void OnInterstitialOpened() = 0;
  virtual void OnInterstitialShowSucceeded() = 0;
  virtual void OnInterstitialClicked() = 0;
  virtual void OnInterstitialClosed() = 0;
  virtual void OnInterstitialShowFailed(const AdvertError& error) = 0;

 protected:
  // Protected, so the service, which merely points to its listener, cannot delete it.
  virtual ~AdvertListener() = default;
};

}  // namespace drophop
