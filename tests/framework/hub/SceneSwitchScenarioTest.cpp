#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ads/api/NullAdHandler.h"
#include "framework/analytics/api/IAnalyticsHandler.h"
#include "framework/hub/SwitchingWorld.h"
#include "framework/loading/api/ILoadingScreenHandler.h"
#include "framework/loading/api/SceneLoader.h"
#include "framework/loading/impl/LoadingScreen.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/headless/ScenarioScript.h"

using Tovarix::PelburyGameManager;
using Tovarix::LoadingScreen::Impl::LoadingScreen;

namespace {

class ScreenLog final : public Tovarix::Analytics::Api::IAnalyticsHandler {
public:
    void LogEvent(const std::string&, const std::string&, const std::string&, std::int64_t) override {}
    void LogException(const std::string&, bool) override {}
    void LogScreen(const std::string& title) override { screens.push_back(title); }
    void LogSocial(const std::string&, const std::string&, const std::string&) override {}
    void StartSession() override {}
    void StopSession() override {}

    std::vector<std::string> screens;
};

// From the press on Next: the cover for a second, the load, the background goes, the advert is asked
// for, and the overlay and canvas go a second later (half a second of advert time-out, half a second of
// tail). Later Next moves on to Home by itself, without the cover.
constexpr const char* kScript = R"(
expect scene First
expect active "LoadingScreen/Canvas" false
click "UI/NextBtn"
expect active "LoadingScreen/Canvas/Background" true
expect active "LoadingScreen/Canvas/BlackOverlay" true
wait 0.9
expect scene First
expect log-count "interstitial asked for" 0
wait 0.2
expect scene Next
expect active "LoadingScreen/Canvas/Background" false
expect active "LoadingScreen/Canvas/BlackOverlay" true
expect log-count "interstitial asked for" 1
wait 0.8
expect active "LoadingScreen/Canvas" true
wait 0.2
expect active "LoadingScreen/Canvas" false
expect active-self "LoadingScreen/Canvas/BlackOverlay" false
wait 1.5
expect scene Home
expect active "LoadingScreen/Canvas" false
)";

using SceneSwitchScenario = hubtest::SwitchingWorld;

TEST_F(SceneSwitchScenario, TheNextButtonLoadsTheNextSceneUnderTheCoverWithOneScreenLog) {
    Open("First");
    driver.Frame();
    LoadingScreen* screen = LoadingScreen::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(PelburyGameManager::LoadingScreenHandler()->LoadingScreen().get(), screen);
    // The analytics back end keeps nothing, so the scene's loading screen logs to a recorder instead.
    auto screens = std::make_shared<ScreenLog>();
    screen->Init(std::make_shared<Tovarix::LoadingScreen::Api::SceneLoader>(),
                 std::make_shared<Tovarix::Ads::Api::NullAdHandler>(), screens);

    std::ostringstream out;
    platform::ScenarioRunner runner(engine, out);
    EXPECT_EQ(runner.Run(platform::ScenarioScript::Parse(kScript)), 0) << out.str();

    EXPECT_EQ(screens->screens, (std::vector<std::string>{"Next", "Home"}));
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(Roots("LoadingScreen"), 1);
    EXPECT_EQ(Roots("AnalyticsBehaviourSession"), 1);
    EXPECT_EQ(LoadingScreen::Instance(), screen);
}

}  // namespace
