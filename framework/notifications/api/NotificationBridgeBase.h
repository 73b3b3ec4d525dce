#pragma once

#include <memory>

#include "framework/notifications/api/INotificationHandler.h"
#include "framework/notifications/api/Notification.h"
#include "framework/notifications/api/NotificationSetup.h"
#include "platform/core/BoundEvent.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

namespace Tovarix::Notifications::Api {

// Schedules the repeating reminder once per installation, three days after the first start, whatever
// the player's notification switch says. Its object survives scene loads.
class NotificationBridgeBase : public platform::Component {
public:
    static constexpr const char* FirstLaunchedKey = "FIRST_LAUNCHED_KEY";
    static constexpr const char* DefaultTitle = "Time to have some fun?";
    static constexpr const char* DefaultText = "Play now!";

    static void Describe(platform::TypeBuilder<NotificationBridgeBase>& t);

    void Start() override;
    // Absent setup, absent notification. Only the title and the text are taken over.
    virtual std::shared_ptr<Notification> CreateNotification(const NotificationSetup* setup);
    // Puts the default reminder back; a new bridge starts with it.
    virtual void Reset();

    NotificationSetup RepeatableNotification = DefaultSetup();
    platform::BoundEvent<> OnLaunchedWithLocalNotification;
    platform::BoundEvent<> OnLaunchedWithRemoteNotification;

protected:
    static bool FirstNotificationLaunched();
    static void FirstNotificationLaunched(bool launched);

    std::shared_ptr<INotificationHandler> _notificationHandler;

private:
    static NotificationSetup DefaultSetup();
};

}  // namespace Tovarix::Notifications::Api
