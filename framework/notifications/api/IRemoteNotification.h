#pragma once

#include <string>

#include "framework/ads/api/IEvent.h"
#include "framework/notifications/api/INotificationService.h"

namespace Tovarix::Notifications::Api {

// Raised with the device token and the error text.
using FinishedRegisterEvent = Ads::Api::IEvent<const std::string&, const std::string&>;

class IRemoteNotification : public INotificationService {
public:
    virtual FinishedRegisterEvent& OnFinishedRegister() = 0;
    virtual void RegisterForRemoteNotifications() = 0;
    virtual void UnRegisterForRemoteNotifiations() = 0;
};

}  // namespace Tovarix::Notifications::Api
