#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What the game asks of the system around it: to end, and to open a web link in the browser.
class Application {
public:
    // The front end ends its frame loop once it sees the request.
    static void Quit();
    static bool quitRequested();

    // Accepts http and https links only; anything else is refused with one log line. An accepted link is
    // remembered and, while launching is on, handed to the desktop's opener (xdg-open, the link as its
    // one argument, no shell in between). True when the link was accepted.
    static bool OpenURL(std::string_view url);
    // Off by default, so headless runs and tests only record links; the window front end turns it on.
    static void SetLaunchesLinks(bool on);
    // Where a launched link goes instead of the desktop's opener (a browser page opens a new tab); empty
    // for the desktop's opener again. Only accepted links reach it.
    static void SetLinkOpener(std::function<void(const std::string&)> opener);
    static const std::string& lastURL();

    // Forgets a quit request and the last link, for a session (or test) that starts afresh.
    static void Reset();
};

}  // namespace platform
