#include "framework/hub/PelburyGameManagerInit.h"

#include <any>
#include <memory>
#include <string>

#include "framework/ads/api/AdHandlerFactory.h"
#include "framework/ads/api/AdNetworkFactory.h"
#include "framework/ads/api/PelburyGamesAdvertisement.h"
#include "framework/analytics/api/AnalyticsHandler.h"
#include "framework/analytics/api/AnalyticsServiceFactory.h"
#include "framework/common/LoadingScreenFactory.h"
#include "framework/common/SceneLoaderFactory.h"
#include "framework/loading/api/LoadingScreenHandler.h"
#include "framework/notifications/api/LocalNotificationFactory.h"
#include "framework/notifications/api/NotificationHandler.h"
#include "framework/notifications/api/RemoteNotificationFactory.h"

namespace Tovarix {

PelburyGameManager::Services PelburyGameManagerInit() {
    return PelburyGameManagerInitWith(std::make_shared<Ads::Api::AdNetworkFactory>());
}

PelburyGameManager::Services PelburyGameManagerInitWith(
    const std::shared_ptr<Ads::Api::IAdNetworkFactory>& adNetworkFactory) {
    const std::string defaultService(PelburyGameManager::Default);
    PelburyGameManager::Services services;

    // 1-3. The ad handler over the network factory; the network asked for here is only initialised and
    // dropped, the handler asks the factory for its own.
    Ads::Api::AdHandlerFactory adHandlerFactory;
    adNetworkFactory->GetService(defaultService, {});
    const std::shared_ptr<Ads::Api::IAdHandler> adHandler =
        adHandlerFactory.GetService(defaultService, {std::any(adNetworkFactory)});

    // 4. The advertisement facade.
    services.advertisement = std::make_shared<Ads::Api::PelburyGamesAdvertisement>(adHandler);

    // 5-7. The notification handler over the local and the remote service.
    Notifications::Api::LocalNotificationFactory localNotificationFactory;
    Notifications::Api::RemoteNotificationFactory remoteNotificationFactory;
    auto localNotification = localNotificationFactory.GetService(defaultService, {});
    auto remoteNotification = remoteNotificationFactory.GetService(defaultService, {});
    services.notificationHandler =
        std::make_shared<Notifications::Api::NotificationHandler>(localNotification, remoteNotification);

    // 8. The analytics handler, which places the "AnalyticsBehaviourSession" object.
    Analytics::Api::AnalyticsServiceFactory analyticsServiceFactory;
    services.analyticsHandler = std::make_shared<Analytics::Api::AnalyticsHandler>(
        analyticsServiceFactory.GetService(defaultService, {}));

    // 9-11. The scene loader, and a LoadingScreen without a scene object as the placeholder until a
    // scene's own one registers: asked for by the null screen's name, the factory walks past it.
    SceneLoaderFactory sceneLoaderFactory;
    LoadingScreenFactory loadingScreenFactory;
    auto sceneLoader = sceneLoaderFactory.GetService(defaultService, {});
    auto placeholder = loadingScreenFactory.GetService(std::string("nullloadingscreen"), {});

    // 12-13. The handler, with the placeholder registered.
    auto loadingScreenHandler = std::make_shared<LoadingScreen::Api::LoadingScreenHandler>(
        sceneLoader, adHandler, services.analyticsHandler);
    services.loadingScreenHandler = loadingScreenHandler;
    loadingScreenHandler->SetLoadingScreenInstance(placeholder);
    return services;
}

}  // namespace Tovarix
