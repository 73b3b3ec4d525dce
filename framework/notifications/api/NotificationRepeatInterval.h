/*
 * Gives repeat intervals explicit 32-bit values, so adding one leaves the others unchanged.
 */
#pragma once

#include <cstdint>

namespace Tovarix::Notifications::Api {

enum class NotificationRepeatInterval : std::int32_t {
    NONE = 0,
    MINUTE = 1,
    HOUR = 2,
    DAY = 3,
    WEEK = 4,
    MONTH = 5,
    YEAR = 6,
};

}  // namespace Tovarix::Notifications::Api
