/*
 * Fills in a request step by step: each setter changes the object itself and returns it for
 * chaining. Test devices and keywords accumulate, duplicates included, while a repeated gender,
 * birthday or child tag overwrites the earlier value.
 */
#include "platform/ads/AdRequest.h"

namespace platform::ads {

AdRequest& AdRequest::AddTestDevice(std::string deviceId) {
    testDevices_.push_back(std::move(deviceId));
    return *this;
}

AdRequest& AdRequest::AddKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
}

AdRequest& AdRequest::SetGender(Gender gender) {
    gender_ = gender;
    return *this;
}

AdRequest& AdRequest::SetBirthday(std::chrono::year_month_day birthday) {
    birthday_ = birthday;
    return *this;
}

AdRequest& AdRequest::MarkForChildren(bool childDirected) {
    childDirected_ = childDirected;
    return *this;
}

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
    extras_.insert_or_assign(std::move(key), std::move(value));
    return *this;
}

// The defaulted comparison covers every member, so a field added later counts here without a
// change.
bool AdRequest::IsEmpty() const { return *this == AdRequest(); }

}  // namespace platform::ads
