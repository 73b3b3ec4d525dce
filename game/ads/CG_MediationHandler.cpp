/*
 * Supplies the game's own reactions on top of the shared advert code. Awake publishes the handler
 * and hooks it to the loading screen, while the first loads come from the inherited Start. Failed
 * interstitials feed back into RequestInterstitial until the retries are used up.
 */
#include "game/ads/CG_MediationHandler.h"

#include "framework/loading/api/InterstitialHook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

using platform::Prefs;

// The unit ids are the simulated network's; a release build sets the real ones in the prefab.
CG_MediationHandler::CG_MediationHandler()
    : MediationHandlerBase("pelbury-kitchen-app", "pelbury-kitchen-banner", "pelbury-kitchen-interstitial",
                           "pelbury-kitchen-rewarded") {}

void CG_MediationHandler::Describe(platform::TypeBuilder<CG_MediationHandler>& t) {
    DescribeShared(t);
    t.Field("ShowTestSuite", &CG_MediationHandler::ShowTestSuite)
        .Field("Android_Banner_id", &CG_MediationHandler::Android_Banner_id)
        .Method("RequestBanner", &CG_MediationHandler::RequestBanner);
}

void CG_MediationHandler::Awake() {
    // An unset flag reads as 0, so full volume is written on the first run and later runs keep the
    // stored levels.
    if (Prefs::GetInt("SetVolume", 0) == 0) {
        const Prefs::Batch batch;
        Prefs::SetInt("SetVolume", 1);
        Prefs::SetFloat("BGMVolume", 1.0f);
        Prefs::SetFloat("SoundVolume", 1.0f);
    }
    Instance = this;
    // The framework's loading screen shows its advert between scenes through this hook.
    Tovarix::LoadingScreen::Api::InterstitialHook::Install([] {
        // Instance is read when the hook runs, so it serves the newest handler and does nothing
        // without one.
        if (Instance) Instance->ShowInterstitial();
    });
    world().DontDestroyOnLoad(gameObject());
}

void CG_MediationHandler::OnGUI() {
    if (ShowTestSuite) DrawTestPanel(outputMessage);
}

void CG_MediationHandler::RequestBanner(const std::string& position) {
    LoadBanner(position == "BOTTOM" ? platform::ads::AdPosition::Bottom : platform::ads::AdPosition::Top);
}

void CG_MediationHandler::HandleInterstitialFailedToLoad(const std::string& message) {
    MediationHandlerBase::HandleInterstitialFailedToLoad(message);
    ++InterstitialFailedToLoadChecker;
    // The first and second failures ask again; the third makes the count 3 and stops, as a
    // successful load does not reset it.
    if (InterstitialFailedToLoadChecker <= kInterstitialRetries) RequestInterstitial();
}
