/*
 * Checks what NotificationToAnalytics sends to analytics when a launch is reported. The fixture
 * installs a service set whose analytics handler is a recorder, puts the component into a world
 * and runs its start. Each logged event is flattened to "category|action|label|value" so that a
 * test can compare whole lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/api/IAnalyticsHandler.h"
#include "framework/common/PelburyGameManager.h"
#include "framework/notifications/api/NotificationToAnalytics.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

using Tovarix::PelburyGameManager;
using Tovarix::Notifications::Api::NotificationToAnalytics;

namespace {

class RecordingAnalytics final : public Tovarix::Analytics::Api::IAnalyticsHandler {
public:
    void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                  std::int64_t value) override {
        events.push_back(category + "|" + action + "|" + label + "|" + std::to_string(value));
    }
    void LogException(const std::string&, bool) override {}
    void LogScreen(const std::string&) override {}
    void LogSocial(const std::string&, const std::string&, const std::string&) override {}
    void StartSession() override {}
    void StopSession() override {}

    std::vector<std::string> events;
};

class NotificationLaunch : public ::testing::Test {
protected:
    NotificationLaunch() {
        // The lambda captures its own shared pointer, so the services built from it log into the
        // same recorder that the tests read.
        PelburyGameManager::UseInit([analytics = analytics] {
            PelburyGameManager::Services services;
            services.analyticsHandler = analytics;
            return services;
        });
    }
    // Replaces the function again, so that no later test builds its services around this recorder.
    ~NotificationLaunch() override { PelburyGameManager::UseInit({}); }

    NotificationToAnalytics& Place(bool debug) {
        auto& link = world.CreateObject("Link").AddComponent<NotificationToAnalytics>();
        // Has to be set before RunStarts: the debug launch is reported during the starts, and a
        // flag set afterwards would come too late for it.
        link._debug = debug;
        world.RunStarts();
        return link;
    }

    platform::World world;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(NotificationLaunch, ReportsEachLaunchUnderOneCategoryWithoutLabelOrValue) {
    NotificationToAnalytics& link = Place(false);
    EXPECT_TRUE(analytics->events.empty());
    link.LaunchedWithRemote();
    // The local launch is called by name, which also checks that the method can be found under
    // that text.
    ASSERT_TRUE(link.Call("LaunchedWithLocal"));
    // Nothing stands between the second and third bar because the label is empty, and the value is
    // 0.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Launched With Notification|Remote||0",
                                                           "Launched With Notification|Local||0"}));
}

TEST_F(NotificationLaunch, InDebugReportsOneLocalLaunchBeforeTheFirstFrame) {
    Place(true);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"Launched With Notification|Local||0"}));
}

}  // namespace
