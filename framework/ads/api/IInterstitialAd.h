/*
 * Pairs the fetch, show and availability calls for interstitials, each with and without a tag,
 * with the events that report the outcome, since the commands themselves return nothing.
 */
#pragma once

#include <string>

#include "framework/ads/api/IInterstitialAdEvents.h"

namespace Tovarix::Ads::Api {

// An empty tag stands for no placement in particular.
class IInterstitialAd : public IInterstitialAdEvents {
public:
    virtual void PreloadInterstitialAd() = 0;
    virtual void PreloadInterstitialAd(const std::string& tag) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowInterstitialAd(const std::string& tag) = 0;
    virtual bool IsInterstitialAdAvailable() const = 0;
    virtual bool IsInterstitialAdAvailable(const std::string& tag) const = 0;
};

}  // namespace Tovarix::Ads::Api
