/*
 * Checks that chained setters fill a single notification, that its user data exists only once a
 * pair has been added, and that the builder and whoever called Build share the same object.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/common/ArgumentException.h"
#include "framework/notifications/api/NotificationBuilder.h"

using Tovarix::Common::ArgumentException;
using Tovarix::Notifications::Api::NotificationBuilder;

namespace {

TEST(NotificationBuilder, TitleAndTextWithoutUserDataLeaveTheMapAbsent) {
    NotificationBuilder builder;
    const auto notification = builder.SetTitle("Time to have some fun?").SetText("Play now!").Build();
    EXPECT_EQ(notification->Title, "Time to have some fun?");
    EXPECT_EQ(notification->Text, "Play now!");
    EXPECT_FALSE(notification->UserData.has_value());
}

TEST(NotificationBuilder, BuildHandsOutItsOwnNotification) {
    NotificationBuilder builder;
    // Taken before the second SetText, yet the checks below expect "second" and the new pair:
    // edits made through the builder after Build still reach a notification already handed out.
    const auto built = builder.SetText("first").Build();
    builder.SetText("second").AddUserData("from", "reminder");
    EXPECT_EQ(built->Text, "second");
    EXPECT_EQ(built->UserData, (std::map<std::string, std::string>{{"from", "reminder"}}));
}

TEST(NotificationBuilder, AKeyAddedTwiceIsAnArgumentErrorAndKeepsTheFirstValue) {
    NotificationBuilder builder;
    builder.AddUserData("level", "1");
    EXPECT_THROW(builder.AddUserData("level", "2"), ArgumentException);
    EXPECT_EQ(builder.Build()->UserData->at("level"), "1");
}

}  // namespace
