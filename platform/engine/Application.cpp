/*
 * Holds process-wide application state: a quit request that is only recorded for others to poll,
 * and the handling of web links. OpenURL checks a link, remembers it and, if launching is switched
 * on, hands it to the custom opener or else to xdg-open.
 */
#include "platform/engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {
namespace {

bool quit = false;
bool launches = false;
std::function<void(const std::string&)> opener;
std::string last;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test comes first so that std::equal cannot read past the end of text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A host must follow, and a link never holds spaces or control characters.
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// The refused text goes into a single log line.
std::string Printable(std::string_view text) {
    // Cut to 200 bytes; a line break within them becomes '?'.
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7f) c = '?';
    return out;
}

void Launch(const std::string& url) {
    std::string program = "xdg-open";
    // argv needs writable characters, hence the copies. No shell is involved, so the link arrives
    // as one argument whatever characters it holds.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, so errno is not consulted.
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("OpenURL: could not start xdg-open: " + std::string(std::strerror(error)));
        return;
    }
    // The opener may stay until the browser closes; reap it without holding up the game.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace

void Application::Quit() { quit = true; }

bool Application::quitRequested() { return quit; }

bool Application::OpenURL(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Error("OpenURL: refused '" + Printable(url) + "': only http and https links are opened");
        return false;
    }
    // Remembered even when launching is off; a refused link leaves the previous one in place. True
    // means the link was accepted, not that a browser opened.
    last = std::string(url);
    if (!launches) return true;
    if (opener)
        opener(last);
    else
        Launch(last);
    return true;
}

void Application::SetLaunchesLinks(bool on) { launches = on; }

void Application::SetLinkOpener(std::function<void(const std::string&)> linkOpener) {
    opener = std::move(linkOpener);
}

const std::string& Application::lastURL() { return last; }

// The launch switch and the opener are settings and survive a reset.
void Application::Reset() {
    quit = false;
    last.clear();
}

}  // namespace platform
