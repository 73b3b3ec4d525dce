#include "app/HeadlessSession.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Autoplay.h"
#include "app/KitchenSession.h"
#include "platform/core/StdCompat.h"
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

// The share of a frame's pixels that are (almost) black, from every 8th pixel of every 8th row.
float BlackShare(const SDL_Surface& frame) {
    constexpr int kStep = 8, kDark = 24;
    int dark = 0, seen = 0;
    for (int y = 0; y < frame.h; y += kStep) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame.pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * frame.pitch);
        for (int x = 0; x < frame.w; x += kStep) {
            std::uint8_t red = 0, green = 0, blue = 0;
            SDL_GetRGB(row[x], frame.format, &red, &green, &blue);
            dark += red < kDark && green < kDark && blue < kDark;
            ++seen;
        }
    }
    return seen ? static_cast<float>(dark) / static_cast<float>(seen) : 1.0f;
}

// expect not-black SECONDS: runs the frames covering that time, draws each one whole (every sprite, whatever
// the raster budget, so what shows depends on the game alone, not on how fast this machine rasterises),
// and fails when any of them is (almost) all black, naming the first and counting them.
void ExpectNotBlack(ScenarioRunner& r, const ScenarioCommand& cmd, sdl::Screenshotter& screen) {
    constexpr float kBlackFrame = 0.97f;
    if (cmd.args.size() != 2) return r.Fail(cmd, "expect not-black takes 1 argument");
    float seconds = 0;
    const std::string& arg = cmd.args[1];
    const auto [end, ec] = FromChars(arg.data(), arg.data() + arg.size(), seconds);
    if (ec != std::errc() || end != arg.data() + arg.size() || seconds < 0) return r.Fail(cmd, "'" + arg + "' is not a number");
    int frame = 0, black = 0, first = -1;
    r.driver().SetAfterFrame([&] {
        ++frame;
        if (BlackShare(screen.Render(r.engine())) < kBlackFrame) return;
        ++black;
        if (first < 0) first = frame;
    });
    r.driver().Advance(seconds);
    r.driver().SetAfterFrame({});
    if (black == 0) return r.Pass();
    r.Fail(cmd, "found " + std::to_string(black) + " black frames of " + std::to_string(frame) + ", the first is frame " +
                    std::to_string(first));
}

int RunScript(Engine& engine, const KitchenOptions& options, const LogCapture& startLog) {
    const auto text = ReadFile(*options.script);
    if (!text) {
        std::cerr << "kitchen: cannot read " << *options.script << '\n';
        return 2;
    }
    ScenarioRunner runner(engine, std::cout, &startLog);
    // Drawn only for the commands that look at the screen, by one renderer whose caches they share.
    std::optional<sdl::Screenshotter> shooter;
    auto screen = [&shooter]() -> sdl::Screenshotter& {
        if (!shooter) shooter.emplace();
        return *shooter;
    };
    if (options.shotsDir) {
        runner.AddCommand("shot", [&screen, dir = *options.shotsDir](ScenarioRunner& r, const ScenarioCommand& cmd) {
            if (cmd.args.size() != 1) return r.Fail(cmd, "shot takes one name");
            if (auto error = screen().SaveShot(r.engine(), dir, cmd.args[0]); !error.empty()) r.Fail(cmd, error);
        });
    } else {
        // Without --shots a script's screenshots are simply not taken.
        runner.AddCommand("shot", [](ScenarioRunner&, const ScenarioCommand&) {});
    }
    runner.AddCommand("expect not-black", [&screen](ScenarioRunner& r, const ScenarioCommand& cmd) {
        ExpectNotBlack(r, cmd, screen());
    });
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
