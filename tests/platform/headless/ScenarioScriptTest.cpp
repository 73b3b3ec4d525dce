/*
 * Checks how one scenario line is cut into words, and how a whole script becomes a list of
 * commands and a list of errors. A line with an unclosed quote gives no word list, and in a script
 * it is reported by number while the lines after it are still read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/headless/ScenarioScript.h"

using platform::ScenarioScript;
using platform::SplitScenarioLine;
using testing::ElementsAre;

TEST(ScenarioScript, SplitsWordsHonouringQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {R"(drag "Canvas/Table/0" "Canvas/Bowl")", {"drag", "Canvas/Table/0", "Canvas/Bowl"}},
        {"wait 1.8   # seconds", {"wait", "1.8"}},
        {R"(expect log "a # inside quotes")", {"expect", "log", "a # inside quotes"}},
        {R"(expect pref-string Name "")", {"expect", "pref-string", "Name", ""}},
        {R"(expect log "say \"hi\"")", {"expect", "log", "say \"hi\""}},
        {R"(expect text "Canvas/Buy" "5 UNITS FOR \n1500")", {"expect", "text", "Canvas/Buy", "5 UNITS FOR \n1500"}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(*SplitScenarioLine(c.line), c.words) << c.line;
    // No result at all, unlike the blank line above, which succeeds with an empty list.
    EXPECT_FALSE(SplitScenarioLine(R"(click "Canvas/Next)"));
}

TEST(ScenarioScript, KeepsLineNumbersAndReportsBrokenLines) {
    // The comment and the blank line count as lines, so the commands sit on 2 and 5. The text
    // keeps its indent but not the carriage return.
    const ScenarioScript s = ScenarioScript::Parse("# a scene\nscene Home\n\nclick \"Play\n  wait 2\r\n");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[0].name, "scene");
    EXPECT_THAT(s.commands[0].args, ElementsAre("Home"));
    EXPECT_EQ(s.commands[1].line, 5);
    EXPECT_EQ(s.commands[1].text, "  wait 2");
    EXPECT_THAT(s.errors, ElementsAre("line 4: unterminated quote"));
}
