/*
 * Holds one ad handler, given at construction, and offers it to game code in two ways: through
 * request methods that pass straight on, and as a reference on which to subscribe to events.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/ads/api/IAdHandler.h"
#include "framework/ads/api/IAdvertisement.h"

namespace Tovarix::Ads::Api {

// What the hub publishes to game code: every call goes to the handler unchanged.
class PelburyGamesAdvertisement final : public IAdvertisement {
public:
    explicit PelburyGamesAdvertisement(std::shared_ptr<IAdHandler> adHandler);

    // Const here covers the pointer and not the handler, so callers get one they can change. The
    // reference does not keep the handler alive by itself; _adHandler does.
    IAdHandler& AdHandler() const override { return *_adHandler; }
    void ShowInterstitialAd(Callback<> onClosed, Callback<> onFailed) override;
    void ShowInterstitialAd(const std::string& tag, Callback<> onClosed, Callback<> onFailed) override;
    void ShowRewardedVideoAd(Callback<> onSucces, Callback<> onClosed, Callback<> onFailed) override;
    void ShowRewardedVideoAd(const std::string& tag, Callback<> onSucces, Callback<> onClosed,
                             Callback<> onFailed) override;
    void ShowBannerAd() override { _adHandler->ShowBannerAd(); }
    void HideBannerAd() override { _adHandler->HideBannerAd(); }
    void PreloadInterstitialAd() override { _adHandler->PreloadInterstitialAd(); }
    void PreloadRewardedVideoAd() override { _adHandler->PreloadRewardedVideoAd(); }

private:
    // The constructor rejects null, which is why the inline methods above call through it
    // unchecked.
    std::shared_ptr<IAdHandler> _adHandler;
};

}  // namespace Tovarix::Ads::Api
