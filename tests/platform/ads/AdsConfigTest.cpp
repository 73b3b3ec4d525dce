/*
 * Exercises AdsConfig::Parse, which takes one line of comma-separated key=value entries and
 * returns a variant holding either a filled AdsConfig or an error string. One test checks the
 * fields read from good text, the other runs a table of bad texts and searches each error for the
 * words that point at the fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/ads/AdsConfig.h"

namespace platform::ads {
namespace {

TEST(AdsConfigParse, ReadsEveryKeyAndLeavesTheRestAtTheirDefaults) {
    // Blanks around keys and values are dropped while the one inside "Network error" stays, and
    // the trailing comma does not count as an empty entry.
    const auto parsed = AdsConfig::Parse(
        " fill = 0.25, latency=1.5,seed=3 ,video=10, message=Network error,reward=stars,amount=2.5,");
    ASSERT_TRUE(std::holds_alternative<AdsConfig>(parsed)) << std::get<std::string>(parsed);
    const auto& config = std::get<AdsConfig>(parsed);
    EXPECT_EQ(config.fillRate, 0.25);
    EXPECT_EQ(config.loadLatency, 1.5);
    EXPECT_EQ(config.seed, 3u);
    EXPECT_EQ(config.videoLength, 10.0);
    EXPECT_EQ(config.failureMessage, "Network error");
    EXPECT_EQ(config.rewardType, "stars");
    EXPECT_EQ(config.rewardAmount, 2.5);

    const auto partial = AdsConfig::Parse("fill=0");
    ASSERT_TRUE(std::holds_alternative<AdsConfig>(partial));
    // Comparing whole objects catches a key that was not given yet drifted from its default.
    AdsConfig expected;
    expected.fillRate = 0.0;
    EXPECT_EQ(std::get<AdsConfig>(partial), expected);
    EXPECT_EQ(std::get<AdsConfig>(AdsConfig::Parse("")), AdsConfig());
}

TEST(AdsConfigParse, ABadEntryIsAnErrorNamingItsKeyAndValue) {
    struct Case {
        std::string text;
        std::vector<std::string> named;
    };
    // A single bad entry fails the whole text, even after a good one. 4294967296 is 2^32, one more
    // than a 32-bit unsigned seed can hold.
    const std::vector<Case> cases = {
        {"fill=1.5", {"fill", "1.5"}},
        {"fill=-0.1", {"fill", "-0.1"}},
        {"fill=half", {"fill", "half"}},
        {"latency=-1", {"latency", "-1"}},
        {"latency=inf", {"latency", "inf"}},
        {"latency=", {"latency"}},
        {"latency=1.5s", {"latency", "1.5s"}},
        {"video=0", {"video", "0"}},
        {"amount=nan", {"amount", "nan"}},
        {"seed=-3", {"seed", "-3"}},
        {"seed=4294967296", {"seed", "4294967296"}},
        {"seed=1.5", {"seed", "1.5"}},
        {"fill=0.5,colour=red", {"colour"}},
        {"fill=0.5,latency", {"latency"}},
        {"fill=0.5,fill=0.7", {"fill", "twice"}},
    };
    for (const auto& c : cases) {
        const auto parsed = AdsConfig::Parse(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        const auto& error = std::get<std::string>(parsed);
        for (const auto& word : c.named)
            EXPECT_NE(error.find(word), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace
}  // namespace platform::ads
