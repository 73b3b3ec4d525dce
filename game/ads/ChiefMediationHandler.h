#pragma once

#include <string>
#include <utility>

#include "game/ads/MediationHandlerBase.h"
#include "platform/core/Object.h"

// An alternate mediation handler that no code refers to and no scene of the game holds. Its requests
// describe the player to the network (test devices, keyword, gender, birthday, not child-directed), which
// has no place in a game for young children: keep it out of the content.
class ChiefMediationHandler : public MediationHandlerBase {
public:
    ChiefMediationHandler();

    // The handler created last.
    static inline platform::Ref<ChiefMediationHandler> Instance;

    static void Describe(platform::TypeBuilder<ChiefMediationHandler>& t);
    static void OutputMessage(std::string message) { outputMessage = std::move(message); }

    void Awake() override;
    void OnGUI() override;

    // Always at the top of the screen.
    void RequestBanner();
    // Native express adverts are announced by the panel but not implemented.
    void RequestNativeExpressAdView() {}
    void HandleRewardBasedVideoClosed() override;

    void HandleNativeExpressAdLoaded();
    void HandleNativeExpresseAdFailedToLoad(const std::string& message);
    void HandleNativeExpressAdOpened();
    void HandleNativeExpressAdClosed();
    void HandleNativeExpressAdLeftApplication();

protected:
    platform::ads::AdRequest BuildRequest() const override;
    void PanelRequestBanner() override { RequestBanner(); }
    void DrawPanelExtras(const AdTestPanel& panel) override;

private:
    static inline std::string outputMessage;
};
