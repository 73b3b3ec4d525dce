#include "app/HeadlessSession.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Autoplay.h"
#include "app/KitchenSession.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/sdl/Screenshotter.h"

using namespace platform;

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int TakeScreenshot(Engine& engine, const KitchenOptions& options) {
    TestDriver driver(engine);
    driver.Advance(options.wait);
    sdl::Screenshotter shooter;
    if (const std::string error = shooter.Save(engine, *options.screenshot); !error.empty()) {
        std::cerr << "kitchen: " << error << '\n';
        return 1;
    }
    return 0;
}

int RunScript(Engine& engine, const KitchenOptions& options, const LogCapture& startLog) {
    const auto text = ReadFile(*options.script);
    if (!text) {
        std::cerr << "kitchen: cannot read " << *options.script << '\n';
        return 2;
    }
    ScenarioRunner runner(engine, std::cout, &startLog);
    std::optional<sdl::Screenshotter> shooter;
    if (options.shotsDir) {
        shooter.emplace();
        runner.AddCommand("shot", [&shooter, dir = *options.shotsDir](ScenarioRunner& r, const ScenarioCommand& cmd) {
            if (cmd.args.size() != 1) return r.Fail(cmd, "shot takes one name");
            if (auto error = shooter->SaveShot(r.engine(), dir, cmd.args[0]); !error.empty()) r.Fail(cmd, error);
        });
    } else {
        // Without --shots a script's screenshots are simply not taken.
        runner.AddCommand("shot", [](ScenarioRunner&, const ScenarioCommand&) {});
    }
    return runner.Run(ScenarioScript::Parse(*text));
}

}  // namespace

int RunHeadless(const KitchenOptions& options) {
    // A script checks the start scene's log lines (its Awake lines, its load problems) as well.
    const LogCapture startLog;
    auto engine = StartKitchen(options, false);
    if (!engine) return 1;
    if (options.script) return RunScript(*engine, options, startLog);
    if (options.autoplay) {
        Autoplay::Options bot;
        bot.dish = options.autoplayDish;
        bot.allDishes = options.autoplayAllDishes;
        bot.timeLimit = options.autoplayLimit;
        bot.render = options.render;
        bot.stats = options.stats;
        bot.taps = options.autoplayTaps;
        if (options.shotsDir) bot.shotsDir = *options.shotsDir;
        return Autoplay(*engine, std::cout, bot).Run();
    }
    if (options.screenshot) return TakeScreenshot(*engine, options);
    std::cerr << "kitchen: --headless needs --script, --autoplay or --screenshot\n";
    return 2;
}
