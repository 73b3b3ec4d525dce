/*
 * Checks the process-wide Application: the quit flag, which links OpenURL accepts, and where an
 * accepted link goes. An accepted link becomes lastURL, and only with launching switched on does
 * it go further, to a set opener or else to the xdg-open program found on PATH. As all this is
 * static state, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"

using platform::Application;

namespace {

class ApplicationTest : public testing::Test {
protected:
    ApplicationTest() {
        platform::Log::SetStderr(false);
        Application::Reset();
    }
    ~ApplicationTest() override {
        // An opener may hold references to the finished test's locals, so it is dropped here
        // before another test can open a link.
        Application::SetLaunchesLinks(false);
        Application::SetLinkOpener({});
        Application::Reset();
    }
    platform::LogCapture log;
};

TEST_F(ApplicationTest, QuitIsARequestTheFrontEndReads) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::Reset();
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, OnlyWebLinksAreAccepted) {
    for (const char* url :
         {"https://store.example/dev?id=1&x=$(id)", "http://a.example", "HTTPS://A.EXAMPLE/x"}) {
        EXPECT_TRUE(Application::OpenURL(url)) << url;
        EXPECT_EQ(Application::lastURL(), url);
    }
    EXPECT_TRUE(log.Lines().empty());

    // An accepted link goes in first, so that the loop can see that a refused one leaves lastURL
    // alone.
    Application::OpenURL("https://kept.example");
    for (const char* url : {"", "ftp://files.example/a", "file:///etc/passwd", "javascript:alert(1)",
                            "https://", "https:///path", "-https://a.example", "https://a.example/a b",
                            "https://a.example/\nforged line", "store.example"}) {
        log.Clear();
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        EXPECT_EQ(Application::lastURL(), "https://kept.example") << url;
        ASSERT_EQ(log.Lines().size(), 1u) << url;
        EXPECT_NE(log.Lines()[0].find("only http and https links are opened"), std::string::npos);
        // Holds even for the link with a line break in it: a refused link makes exactly one line
        // of log.
        EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos);
    }
}

// The browser page's opener: it gets each accepted link while launching is on, and nothing else.
TEST_F(ApplicationTest, ASetOpenerTakesTheAcceptedLinksInsteadOfTheDesktopOpener) {
    std::vector<std::string> opened;
    Application::SetLinkOpener([&opened](const std::string& url) { opened.push_back(url); });
    // With launching off the link is accepted but the opener is not called, so it must be absent
    // from the list below.
    Application::OpenURL("https://a.example/not-launched");
    Application::SetLaunchesLinks(true);
    EXPECT_TRUE(Application::OpenURL("https://a.example/x?y=1"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/x?y=1"});
}

// A stand-in opener first on PATH writes the arguments it was given, one a line.
TEST_F(ApplicationTest, ALaunchedLinkReachesTheOpenerAsItsOneArgumentWithoutAShell) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kitchen-opener-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path out = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes to a .tmp name and then renames it, so once the awaited file exists it
        // is complete.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << out.string()
               << ".tmp\"\n"
               << "mv \"" << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    Application::SetLaunchesLinks(true);
    // A shell would end its command at the semicolon and run touch, leaving a file named pwned;
    // passed as a plain argument, the text stays whole.
    const std::string url = "https://store.example/p?a=1;touch${IFS}" + (dir / "pwned").string() + "&b='x'";
    EXPECT_TRUE(Application::OpenURL(url));
    // The opener is a separate process that may still be running when OpenURL returns, so this
    // polls for up to 200 × 25 ms = 5 s.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(out);
    std::stringstream args;
    args << in.rdbuf();
    EXPECT_EQ(args.str(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    std::filesystem::remove_all(dir);
}

}  // namespace
