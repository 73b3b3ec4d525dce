/*
 * Groups the texts and interval of a reminder and binds each to a field name;
 * NotificationBridgeBase holds one and copies Title and Text from it into the notification.
 */
#pragma once

#include <string>

#include "framework/notifications/api/NotificationRepeatInterval.h"
#include "platform/core/FieldCodec.h"

namespace Tovarix::Notifications::Api {

// A reminder as scene data describes it.
struct NotificationSetup {
    std::string Title;
    std::string Text;
    std::string AndroidTickerText;
    // Weekly unless the scene data sets another interval.
    NotificationRepeatInterval Interval = NotificationRepeatInterval::WEEK;

    static void Describe(platform::StructBuilder<NotificationSetup>& s) {
        s.Field("Title", &NotificationSetup::Title)
            .Field("Text", &NotificationSetup::Text)
            .Field("AndroidTickerText", &NotificationSetup::AndroidTickerText)
            .Field("Interval", &NotificationSetup::Interval);
    }
};

}  // namespace Tovarix::Notifications::Api
