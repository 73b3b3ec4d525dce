/*
 * Tests the wiring that fills the game manager's four members on first use, inside a headless
 * engine with the switching scenes. Reading one member must publish all four together with a
 * single analytics session object, and later reads must not repeat the work. A factory that
 * records its requests shows which ad networks are made and which stay alive. The last two tests
 * run scene changes to see that the session object survives and that a scene's own loading screen
 * takes over from the placeholder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/api/AdNetworkFactory.h"
#include "framework/ads/api/IAdvertisement.h"
#include "framework/ads/api/NullAdNetwork.h"
#include "framework/analytics/api/AnalyticsHandler.h"
#include "framework/analytics/impl/GoogleAnalyticsService.h"
#include "framework/hub/SwitchingWorld.h"
#include "framework/loading/api/ILoadingScreenHandler.h"
#include "framework/loading/houseads/SwitchScene.h"
#include "framework/loading/impl/LoadingScreen.h"
#include "framework/notifications/api/NotificationHandler.h"

using Tovarix::PelburyGameManager;
using Tovarix::LoadingScreen::Impl::LoadingScreen;

namespace {

using PelburyGameManagerInit = hubtest::SwitchingWorld;

// One read per member, so each can take its turn as the first; together they also serve as a check
// that further reads change nothing.
const std::function<void()> kFirstReads[] = {
    [] { PelburyGameManager::Advertisement(); },
    [] { PelburyGameManager::LoadingScreenHandler(); },
    [] { PelburyGameManager::NotificationHandler(); },
    [] { PelburyGameManager::AnalyticsHandler(); },
};

// The program's network factory, noting what it was asked and what it handed out.
class WatchedNetworkFactory final : public Tovarix::Ads::Api::IAdNetworkFactory {
public:
    // The network is held weakly. A shared pointer here would keep it alive, and the test could no
    // longer tell a dropped network from a kept one.
    struct Request {
        std::string description;
        std::size_t arguments;
        bool null;
        std::weak_ptr<Tovarix::Ads::Api::IAdNetwork> network;
    };
    std::vector<Request> requests;

    std::shared_ptr<Tovarix::Ads::Api::IAdNetwork> GetService(
        const std::optional<std::string>& description,
        const Tovarix::Common::Api::ConstructionArguments& parameters) override {
        // The real factory does the choosing; this class notes the outcome and passes the network
        // on unchanged.
        auto network = factory_.GetService(description, parameters);
        requests.push_back({description.value_or("(none)"), parameters.size(),
                            dynamic_cast<Tovarix::Ads::Api::NullAdNetwork*>(network.get()) != nullptr, network});
        return network;
    }

private:
    Tovarix::Ads::Api::AdNetworkFactory factory_;
};

// Gives a non-owning pointer to the handler's current screen, or null when that screen is not a
// LoadingScreen.
LoadingScreen* Registered() {
    return dynamic_cast<LoadingScreen*>(PelburyGameManager::LoadingScreenHandler()->LoadingScreen().get());
}

TEST_F(PelburyGameManagerInit, TheFirstReadOfAnyMemberPublishesAllFourAndOneSessionObject) {
    for (const auto& firstRead : kFirstReads) {
        // Installs the wiring anew for each pass, so the next read is a first read again.
        PelburyGameManager::UseInit(Tovarix::PelburyGameManagerInit);
        // Counted as a difference because all passes share one world, where session objects of
        // earlier passes may still be present.
        const int sessionsBefore = Roots("AnalyticsBehaviourSession");
        firstRead();

        ASSERT_NE(PelburyGameManager::Advertisement(), nullptr);
        EXPECT_EQ(PelburyGameManager::Advertisement()->AdHandler().Identifier(), "Single");
        EXPECT_NE(dynamic_cast<Tovarix::Notifications::Api::NotificationHandler*>(
                      PelburyGameManager::NotificationHandler().get()),
                  nullptr);
        const auto* analytics = dynamic_cast<Tovarix::Analytics::Api::AnalyticsHandler*>(
            PelburyGameManager::AnalyticsHandler().get());
        ASSERT_NE(analytics, nullptr);
        EXPECT_NE(dynamic_cast<Tovarix::Analytics::Impl::GoogleAnalyticsService*>(
                      analytics->AnalyticsService().get()),
                  nullptr);
        // The placeholder: a loading screen of no scene object, not the shared instance.
        LoadingScreen* placeholder = Registered();
        // An assertion rather than an expectation, since the next line dereferences the pointer.
        ASSERT_NE(placeholder, nullptr);
        EXPECT_FALSE(placeholder->isActiveAndEnabled());
        EXPECT_NE(placeholder, LoadingScreen::Instance());

        // All four are read again and a few frames are run: neither may add a second session
        // object or replace the placeholder.
        for (const auto& read : kFirstReads) read();
        driver.Frames(3);
        EXPECT_EQ(Roots("AnalyticsBehaviourSession"), sessionsBefore + 1);
        EXPECT_EQ(Registered(), placeholder);
    }
}

// Two null networks come out of the wiring: the hub's own request, made before the handler exists and
// dropped at once, and the one the handler asks for and keeps.
TEST_F(PelburyGameManagerInit, TwoNullNetworksAreMadeTheFirstDroppedTheHandlersKept) {
    const auto factory = std::make_shared<WatchedNetworkFactory>();
    // The lambda holds its own share of the factory, so the factory stays alive as long as the
    // installed function does.
    PelburyGameManager::UseInit([factory] { return Tovarix::PelburyGameManagerInitWith(factory); });
    // This read sets off the wiring, and with it the requests examined below.
    ASSERT_NE(PelburyGameManager::Advertisement(), nullptr);

    // Stops the test on a wrong count, because both entries are indexed further down.
    ASSERT_EQ(factory->requests.size(), 2u);
    for (const auto& request : factory->requests) {
        EXPECT_EQ(request.description, "default");
        EXPECT_TRUE(request.null);
    }
    EXPECT_EQ(factory->requests[0].arguments, 0u);
    EXPECT_TRUE(factory->requests[0].network.expired()) << "the hub's own network is not kept";
    // lock gives null once the last owner has gone, so a non-null result proves that someone
    // besides the test holds the network.
    const auto kept = factory->requests[1].network.lock();
    EXPECT_NE(kept, nullptr) << "the handler keeps its network";
}

TEST_F(PelburyGameManagerInit, TheSessionObjectOutlivesSceneLoads) {
    Open("First");
    driver.Frame();
    PelburyGameManager::LoadingScreenHandler()->LoadSceneWithoutLoadingScreen("Home");
    driver.Frames(3);
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "Home");
    // Exactly one: the object was not destroyed with First, and loading Home did not create
    // another.
    EXPECT_EQ(Roots("AnalyticsBehaviourSession"), 1);
}

TEST_F(PelburyGameManagerInit, ThePlaceholderLoadsAtOnceUntilASceneLoadingScreenStartsWhichThenStays) {
    // This object is created in a world where no scene has been opened, so the placeholder is the
    // registered screen when it asks for a load.
    auto& early =
        engine.world.CreateObject("Early switch").AddComponent<Tovarix::HouseAds::Api::SwitchScene>();
    early.LoadLevelWithLoadingScreenAndAd("Next");
    // A single frame is enough because the placeholder switches without holding a cover up first.
    driver.Frame();
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "Next");
    // An advert was part of the request, but the placeholder does not ask for one.
    EXPECT_EQ(interstitials, 0);

    LoadingScreen* scenes = LoadingScreen::Instance();
    ASSERT_NE(scenes, nullptr);
    EXPECT_FALSE(Registered() == scenes) << "registers before its first frame, not when created";
    // The first frame of the scene's screen, in which it replaces the placeholder in the handler.
    driver.Frame();
    EXPECT_EQ(Registered(), scenes);

    PelburyGameManager::LoadingScreenHandler()->LoadSceneWithoutLoadingScreen("First");
    driver.Frames(3);
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "First");
    // First has a loading screen of its own, so a count of one means the newcomer went. The next
    // two checks show that the earlier instance is the one that stayed and is still registered.
    EXPECT_EQ(Roots("LoadingScreen"), 1);
    EXPECT_EQ(LoadingScreen::Instance(), scenes);
    EXPECT_EQ(Registered(), scenes);
}

}  // namespace
