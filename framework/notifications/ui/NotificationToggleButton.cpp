#include "framework/notifications/ui/NotificationToggleButton.h"

#include "framework/common/PelburyGameManager.h"

namespace Tovarix::Notifications::UI {

void NotificationToggleButton::Describe(platform::TypeBuilder<NotificationToggleButton>& t) {
    t.Inherit<ToggleBase>();
}

void NotificationToggleButton::OnEnable() {
    if (!_notificationsHandler) _notificationsHandler = PelburyGameManager::NotificationHandler();
}

void NotificationToggleButton::OnValueChanged(bool isEnabled) {
    _notificationsHandler->SetEnabledState(isEnabled);
}

}  // namespace Tovarix::Notifications::UI
