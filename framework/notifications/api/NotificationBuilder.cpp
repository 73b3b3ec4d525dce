/*
 * Fills one shared notification, made by the constructor, and returns itself from each setter so
 * that calls can be chained.
 */
#include "framework/notifications/api/NotificationBuilder.h"

#include "framework/common/ArgumentException.h"

namespace Tovarix::Notifications::Api {

NotificationBuilder::NotificationBuilder() : _notification(std::make_shared<Notification>()) {}

NotificationBuilder& NotificationBuilder::SetTitle(const std::string& title) {
    _notification->Title = title;
    return *this;
}

NotificationBuilder& NotificationBuilder::SetText(const std::string& text) {
    _notification->Text = text;
    return *this;
}

NotificationBuilder& NotificationBuilder::AddUserData(const std::string& key, const std::string& value) {
    auto& userData = _notification->UserData;
    if (!userData) userData.emplace();
    // emplace leaves an existing entry alone, so the first value survives the exception: adding
    // "a" as "1" and then as "2" throws and keeps "1".
    if (!userData->emplace(key, value).second) {
        throw Common::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
    return *this;
}

}  // namespace Tovarix::Notifications::Api
