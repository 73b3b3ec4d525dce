#pragma once

#include <memory>

#include "framework/notifications/api/INotificationHandler.h"
#include "framework/ui/api/ToggleBase.h"
#include "platform/core/TypeBuilder.h"

namespace Tovarix::Notifications::UI {

// The player's notification switch. It does not show the stored state: the toggle starts as the scene
// data sets it, and scene data binds its value change to OnValueChanged.
class NotificationToggleButton final : public Tovarix::UI::Api::ToggleBase {
public:
    static void Describe(platform::TypeBuilder<NotificationToggleButton>& t);

    void OnEnable() override;
    void OnDisable() override {}

protected:
    void OnValueChanged(bool isEnabled) override;

private:
    std::shared_ptr<Notifications::Api::INotificationHandler> _notificationsHandler;
};

}  // namespace Tovarix::Notifications::UI
