#pragma once

#include <string>
#include <utility>

#include "game/ads/MediationHandlerBase.h"
#include "platform/core/Object.h"

// Shows every advert the player sees: the banner, the interstitial between scenes and the rewarded
// videos. Its requests carry nothing about the player; the game is played by young children.
class CG_MediationHandler : public MediationHandlerBase {
public:
    CG_MediationHandler();

    // The handler created last.
    static inline platform::Ref<CG_MediationHandler> Instance;

    static void Describe(platform::TypeBuilder<CG_MediationHandler>& t);
    static void OutputMessage(std::string message) { outputMessage = std::move(message); }

    void Awake() override;
    void OnGUI() override;

    // "BOTTOM" puts the banner at the bottom; any other text at the top.
    void RequestBanner(const std::string& position);
    void HandleInterstitialFailedToLoad(const std::string& message) override;

    bool ShowTestSuite = true;
    using MediationHandlerBase::Android_Banner_id;
    using MediationHandlerBase::bannerView;
    using MediationHandlerBase::interstitial;

protected:
    platform::ads::AdRequest BuildRequest() const override { return {}; }
    void BeforeFullScreen() override { DestroyBanner(); }
    void PanelRequestBanner() override { RequestBanner("BOTTOM"); }

private:
    // Failed interstitial loads are retried this often over the handler's whole life.
    static constexpr int kInterstitialRetries = 2;
    static inline std::string outputMessage;

    int InterstitialFailedToLoadChecker = 0;
};
