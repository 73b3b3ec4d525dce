/*
 * Common base of the local and remote services: an enabled switch and two events, returned by
 * reference so that listeners can subscribe and later unsubscribe.
 */
#pragma once

#include "framework/ads/api/IEvent.h"
#include "framework/notifications/api/Notification.h"

namespace Tovarix::Notifications::Api {

using NotificationEvent = Ads::Api::IEvent<const Notification&>;

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual NotificationEvent& OnNotificationClickedEvent() = 0;
    virtual NotificationEvent& OnNotificationReceivedEvent() = 0;
    virtual bool GetEnabledState() const = 0;
    virtual void SetEnabledState(bool isEnabled) = 0;
};

}  // namespace Tovarix::Notifications::Api
