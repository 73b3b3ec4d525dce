/*
 * Checks the advert request builder: a fresh request is empty, any single setter ends that, and
 * chained calls gather all the targeting in one value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdRequest.h"

namespace platform::ads {
namespace {

using namespace std::chrono;

TEST(AdRequest, IsEmptyUntilAnythingAtAllIsSet) {
    EXPECT_TRUE(AdRequest().IsEmpty());
    // Both child-directed answers are listed because an explicit false is a setting too and must
    // not look like an unset one.
    const std::vector<std::pair<std::string, std::function<void(AdRequest&)>>> setters = {
        {"test device", [](AdRequest& r) { r.AddTestDevice("SIMULATOR"); }},
        {"keyword", [](AdRequest& r) { r.AddKeyword("game"); }},
        {"gender", [](AdRequest& r) { r.SetGender(Gender::Female); }},
        {"birthday", [](AdRequest& r) { r.SetBirthday(2019y / January / 1d); }},
        {"child-directed false", [](AdRequest& r) { r.MarkForChildren(false); }},
        {"child-directed true", [](AdRequest& r) { r.MarkForChildren(true); }},
        {"extra", [](AdRequest& r) { r.AddExtra("color_bg", "9B30FF"); }},
    };
    for (const auto& [name, set] : setters) {
        // A new request for each setter, so that each has to end the emptiness by itself.
        AdRequest request;
        set(request);
        EXPECT_FALSE(request.IsEmpty()) << name;
    }
}

TEST(AdRequest, ChainedCallsBuildTheTargetedRequest) {
    // Held by value, because the temporary the calls are chained on is gone after this statement.
    const AdRequest request = AdRequest()
                                  .AddTestDevice("SIMULATOR")
                                  .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
                                  .AddKeyword("game")
                                  .SetGender(Gender::Male)
                                  .SetBirthday(1985y / January / 1d)
                                  .MarkForChildren(false)
                                  .AddExtra("color_bg", "000000")
                                  .AddExtra("color_bg", "9B30FF");
    EXPECT_EQ(request.TestDevices(),
              (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_EQ(request.Keywords(), std::vector<std::string>{"game"});
    EXPECT_EQ(request.TargetGender(), Gender::Male);
    EXPECT_EQ(request.Birthday(), 1985y / January / 1d);
    EXPECT_EQ(request.ChildDirected(), false);
    // The same key was added twice, so one entry remains and the later value, 9B30FF, replaces
    // 000000.
    EXPECT_EQ(request.Extras().size(), 1u);
    EXPECT_EQ(request.Extras().at("color_bg"), "9B30FF");
}

}  // namespace
}  // namespace platform::ads
