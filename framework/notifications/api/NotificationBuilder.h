#pragma once

#include <memory>
#include <string>

#include "framework/notifications/api/Notification.h"

namespace Tovarix::Notifications::Api {

// Build hands out the builder's own notification, not a copy: later calls still change it.
class NotificationBuilder {
public:
    NotificationBuilder();

    NotificationBuilder& SetTitle(const std::string& title);
    NotificationBuilder& SetText(const std::string& text);
    // A key that is already present is an argument error.
    NotificationBuilder& AddUserData(const std::string& key, const std::string& value);
    std::shared_ptr<Notification> Build() const { return _notification; }

protected:
    std::shared_ptr<Notification> _notification;
};

}  // namespace Tovarix::Notifications::Api
