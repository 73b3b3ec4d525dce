/*
 * Makes remote notification services through the shared factory base, adding only the service list
 * and the null identifier.
 */
#pragma once

#include <string>

#include "framework/common/impl/DefaultFactoryBase.h"
#include "framework/notifications/api/IRemoteNotification.h"

namespace Tovarix::Notifications::Api {

class RemoteNotificationFactory final : public Common::Impl::DefaultFactoryBase<IRemoteNotification> {
public:
    RemoteNotificationFactory();

protected:
    // The constructor sets this once; nothing in the class changes it.
    std::string GetNullIdentifier() const override { return _null; }

private:
    std::string _null;
};

}  // namespace Tovarix::Notifications::Api
