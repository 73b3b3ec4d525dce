/*
 * Registers the null service as the one ILocalNotification listed here and stores the null
 * identifier, which is that name in lower case.
 */
#include "framework/notifications/api/LocalNotificationFactory.h"

#include "framework/notifications/api/NullLocalNotificationService.h"

namespace Tovarix::Notifications::Api {

LocalNotificationFactory::LocalNotificationFactory()
    : DefaultFactoryBase({
          Common::Api::ServiceType<ILocalNotification>::Of<NullLocalNotificationService>(
              "NullLocalNotificationService"),
      }),
      _null("nulllocalnotificationservice") {}

}  // namespace Tovarix::Notifications::Api
