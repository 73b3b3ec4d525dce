/*
 * Gives the shared factory base its list of services, here a single one that does nothing.
 */
#include "framework/notifications/api/RemoteNotificationFactory.h"

#include "framework/notifications/api/NullRemoteNotificationService.h"

namespace Tovarix::Notifications::Api {

// _null is set after the base is built, so the base constructor cannot obtain it through
// GetNullIdentifier.
RemoteNotificationFactory::RemoteNotificationFactory()
    : DefaultFactoryBase({
          Common::Api::ServiceType<IRemoteNotification>::Of<NullRemoteNotificationService>(
              "NullRemoteNotificationService"),
      }),
      _null("nullremotenotificationservice") {}

}  // namespace Tovarix::Notifications::Api
