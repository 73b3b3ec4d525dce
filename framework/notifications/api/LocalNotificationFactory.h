/*
 * Factory for local notification services; what it adds to DefaultFactoryBase is its service list
 * and the identifier of the null service.
 */
#pragma once

#include <string>

#include "framework/common/impl/DefaultFactoryBase.h"
#include "framework/notifications/api/ILocalNotification.h"

namespace Tovarix::Notifications::Api {

class LocalNotificationFactory final : public Common::Impl::DefaultFactoryBase<ILocalNotification> {
public:
    LocalNotificationFactory();

protected:
    std::string GetNullIdentifier() const override { return _null; }

private:
    std::string _null;
};

}  // namespace Tovarix::Notifications::Api
