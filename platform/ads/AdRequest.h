#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::ads {

enum class Gender { Male, Female };

// What a load tells the ad network about the player, built by chaining:
//   AdRequest().AddTestDevice("SIMULATOR").AddKeyword("game")
// The network keeps every request it is sent, so tests can check that the game's own stay empty.
class AdRequest {
public:
    AdRequest& AddTestDevice(std::string deviceId);
    AdRequest& AddKeyword(std::string keyword);
    AdRequest& SetGender(Gender gender);
    AdRequest& SetBirthday(std::chrono::year_month_day birthday);
    AdRequest& MarkForChildren(bool childDirected);
    // A second extra with the same key replaces the first.
    AdRequest& AddExtra(std::string key, std::string value);

    const std::vector<std::string>& TestDevices() const { return testDevices_; }
    const std::vector<std::string>& Keywords() const { return keywords_; }
    std::optional<Gender> TargetGender() const { return gender_; }
    std::optional<std::chrono::year_month_day> Birthday() const { return birthday_; }
    std::optional<bool> ChildDirected() const { return childDirected_; }
    const std::map<std::string, std::string>& Extras() const { return extras_; }

    // Nothing set at all; a child-directed tag, even false, is a targeting choice and counts.
    bool IsEmpty() const;

    bool operator==(const AdRequest&) const = default;

private:
    std::vector<std::string> testDevices_;
    std::vector<std::string> keywords_;
    std::optional<Gender> gender_;
    std::optional<std::chrono::year_month_day> birthday_;
    std::optional<bool> childDirected_;
    std::map<std::string, std::string> extras_;
};

}  // namespace platform::ads
