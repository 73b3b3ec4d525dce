#include "framework/notifications/ui/NotificationToggleButton.h"

#include "framework/common/PelburyGameManager.h"

namespace Tovarix::Notifications::UI {

void NotificationToggleButton::Describe(platform::TypeBuilder<NotificationToggleButton>& t) {
    t.Inherit<ToggleBase>();
}

void NotificationToggleButton::OnEnable() {
    if (!_notificationsHandler) _notificationsHandler = PelburyGameManager::NotificationHandler();
    // The switch shows what is stored (switched off before a restart stays off), without storing it again.
    if (_toggle && _notificationsHandler) _toggle->SetIsOnWithoutNotify(_notificationsHandler->GetEnabledState());
}

void NotificationToggleButton::OnValueChanged(bool isEnabled) {
    _notificationsHandler->SetEnabledState(isEnabled);
}

}  // namespace Tovarix::Notifications::UI
