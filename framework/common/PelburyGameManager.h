#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Tovarix {

namespace Ads::Api {
class IAdvertisement;
}
namespace Analytics::Api {
class IAnalyticsHandler;
}
namespace LoadingScreen::Api {
class ILoadingScreenHandler;
}
namespace Notifications::Api {
class INotificationHandler;
}

// The process-wide services that scene components read. The first read of any of them wires all four,
// once; an error of the wiring fails that read and every later one. The wiring needs every framework
// module, which sit above this one, so the program hands it in with UseInit before its first scene.
class PelburyGameManager {
public:
    static constexpr std::string_view Default = "default";

    struct Services {
        std::shared_ptr<Ads::Api::IAdvertisement> advertisement;
        std::shared_ptr<LoadingScreen::Api::ILoadingScreenHandler> loadingScreenHandler;
        std::shared_ptr<Notifications::Api::INotificationHandler> notificationHandler;
        std::shared_ptr<Analytics::Api::IAnalyticsHandler> analyticsHandler;
    };
    using Init = std::function<Services()>;

    PelburyGameManager() = delete;

    static const std::shared_ptr<Ads::Api::IAdvertisement>& Advertisement();
    static const std::shared_ptr<LoadingScreen::Api::ILoadingScreenHandler>& LoadingScreenHandler();
    static const std::shared_ptr<Notifications::Api::INotificationHandler>& NotificationHandler();
    static const std::shared_ptr<Analytics::Api::IAnalyticsHandler>& AnalyticsHandler();

    // Arms the wiring for the next first read and drops whatever an earlier one published.
    static void UseInit(Init init);

private:
    static const Services& Published();
};

}  // namespace Tovarix
