// kitchen_killtest --kitchen PATH [--content DIR] [--kills N] [--dishes 3,4] [--seed S] [--dir DIR]
//                  [--poor]
//
// Plays dishes with the real program's autoplay on one preference file and kills it (SIGKILL) at a random
// moment of each run. After each kill the store is opened as a new start of the game opens it, and its
// coins, stars, stock and daily date must be what some part of that run makes of the state found after the
// previous kill. Prints one line per incoherent state and a summary; exits 1 when there was any. With
// --poor the store starts with no coins, no stock and today's gift taken, so that the runs begin with no
// dish within reach and play the menu's free packs.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/shell/GameClock.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "tools/killtest/ProgressRules.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string kitchen;
    std::string content = "content";
    int kills = 20;
    std::vector<int> dishes = {3};
    unsigned seed = 1;
    fs::path dir;
    bool poor = false;
};

std::vector<int> ParseList(const std::string& text) {
    std::vector<int> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        out.push_back(std::stoi(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--poor") {
            o.poor = true;
            continue;
        }
        if (i + 1 == argc) return false;
        const std::string value = argv[++i];
        if (flag == "--kitchen") o.kitchen = value;
        else if (flag == "--content") o.content = value;
        else if (flag == "--kills") o.kills = std::stoi(value);
        else if (flag == "--dishes") o.dishes = ParseList(value);
        else if (flag == "--seed") o.seed = static_cast<unsigned>(std::stoul(value));
        else if (flag == "--dir") o.dir = value;
        else return false;
    }
    return !o.kitchen.empty() && !o.dishes.empty();
}

// Starts one autoplay run of `dish` on `prefs`, its output thrown away.
pid_t StartRun(const Options& o, const fs::path& prefs, int dish) {
    const pid_t child = fork();
    if (child != 0) return child;
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string dishText = std::to_string(dish), prefsText = prefs.string();
    execl(o.kitchen.c_str(), o.kitchen.c_str(), "--headless", "--autoplay", "--dish", dishText.c_str(),
          "--content", o.content.c_str(), "--prefs", prefsText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Runs to the end; answers how long a run takes, or nothing when it failed.
std::optional<Clock::duration> TimeRun(const Options& o, const fs::path& prefs, int dish) {
    const auto start = Clock::now();
    const pid_t child = StartRun(o, prefs, dish);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Clock::now() - start;
}

std::vector<int> Amounts(const Progress& p) {
    std::vector<int> amounts;
    for (const auto& amount : p.stock) amounts.push_back(amount.value_or(0));
    return amounts;
}

void Fresh(const fs::path& prefs) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lock"})
        fs::remove(prefs.string() + suffix, ec);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: kitchen_killtest --kitchen PATH [--content DIR] [--kills N] [--dishes 3,4] "
                     "[--seed S] [--dir DIR] [--poor]\n";
        return 2;
    }
    platform::Log::SetStderr(false);
    std::string error;
    const std::optional<ProgressRules> rules = ProgressRules::FromContent(o.content, error);
    if (!rules) {
        std::cerr << "killtest: " << error << '\n';
        return 2;
    }
    const bool ownDir = o.dir.empty();
    if (ownDir) {
        std::string pattern = (fs::temp_directory_path() / "killtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        o.dir = pattern;
    }
    fs::create_directories(o.dir);
    const fs::path prefs = o.dir / "prefs.db";

    // One full run per dish: it must finish, and its length bounds where the kills fall.
    std::vector<Clock::duration> lengths;
    for (const int dish : o.dishes) {
        Fresh(prefs);
        const auto length = TimeRun(o, prefs, dish);
        if (!length) {
            std::cerr << "killtest: autoplay of dish " << dish << " does not finish on a fresh store\n";
            return 2;
        }
        lengths.push_back(*length);
    }

    std::mt19937 random(o.seed);
    Fresh(prefs);
    Progress before;
    {
        platform::PrefsStore store = platform::PrefsStore::OpenFile(prefs);
        if (o.poor) {
            store.SetInt("CoinCount", 0);
            store.SetString("PlayDate", GameClock::FormatLocal(GameClock::Now()));
            store.SetInt(rules->stockName + "ISFIRST", 1);
            for (std::size_t item = 0; item < rules->units.size(); ++item)
                store.SetInt(rules->StockKey(item), 0);
        }
        before = Progress::Read(store, *rules);
    }
    int incoherent = 0, unreadable = 0;
    int fewestCoins = before.coins, poorStarts = 0;
    for (int kill = 0; kill < o.kills; ++kill) {
        const std::size_t pick = random() % o.dishes.size();
        const int dish = o.dishes[pick];
        const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(lengths[pick]) *
                           std::uniform_real_distribution<double>(0.0, 1.1)(random);
        poorStarts += rules->NoDishWithinReach(before.seeded ? Amounts(before) : rules->seed, before.coins);
        const pid_t child = StartRun(o, prefs, dish);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        Progress now;
        {
            // A new start of the game: the store is opened as the game opens it.
            platform::LogCapture log;
            const platform::PrefsStore store = platform::PrefsStore::OpenFile(prefs);
            if (!log.Lines().empty() || !store.Saving()) {
                ++unreadable;
                std::cout << "kill " << kill << " (dish " << dish << "): the store did not open cleanly: "
                          << (log.Lines().empty() ? "not saving" : log.Lines()[0]) << '\n';
            }
            now = Progress::Read(store, *rules);
        }
        if (const std::string why = Unexplained(*rules, before, now, dish); !why.empty()) {
            ++incoherent;
            std::cout << "kill " << kill << " after " << delay.count() / 1000 << " ms: " << why << '\n';
        }
        // One store for every kill: when the coins run short the menu's packs come free, so the runs go
        // on buying, cooking and claiming.
        fewestCoins = std::min(fewestCoins, now.coins);
        before = now;
    }
    std::error_code ec;
    if (ownDir) fs::remove_all(o.dir, ec);
    std::cout << o.kills << " kills, " << incoherent << " incoherent states, " << unreadable
              << " stores that did not open cleanly; coins fell to " << fewestCoins << ", " << poorStarts
              << " runs started with no dish within reach\n";
    return incoherent == 0 && unreadable == 0 ? 0 : 1;
}
