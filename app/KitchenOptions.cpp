/*
 * Turns the command line into KitchenOptions. CLI11 fills most fields directly, while --ads and
 * --dish arrive as text and are converted after the parse. Then combinations that make no sense
 * together are turned down one by one, each with a message and exit code 2. An empty answer means
 * the program may go on; a value is the exit code to stop with.
 */
#include "app/KitchenOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace {

// The whole text must be a number from 0 to 9. "3" gives 3; "3x" leaves characters over, "12" and
// "-1" are out of range, and an empty text has no digits, so these all give nullopt.
std::optional<int> ParseDishIndex(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value > 9)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseKitchenOptions(int argc, char** argv, KitchenOptions& out, bool inPage) {
    CLI::App app{"Pelbury Kitchen, a cooking game for young children"};
    // Set before parsing, so that --content replaces it when given.
    out.contentDir = KITCHEN_DEFAULT_CONTENT;
    std::string ads;
    app.add_flag("--headless", out.headless, "No window and no sound device; fixed time step");
    app.add_flag("--check-content", out.checkContent, "Load every scene, prefab and asset; print each problem");
    app.add_flag("--fullscreen", out.fullscreen, "Start in full screen");
    app.add_flag("--exit-when-drawn", out.exitWhenDrawn,
                 "Window: quit once the first scene's first complete frame is on screen (to time a cold start)");
    app.add_option("--content", out.contentDir, "Content folder (manifest, scenes, prefabs, assets)");
    app.add_option("--scene", out.scene, "Start in this scene of the manifest");
    app.add_option("--scene-file", out.sceneFile, "Start in this scene file");
    app.add_option("--script", out.script, "Run a scenario script (headless)");
    app.add_option("--prefs", out.prefsFile, "Preference file (default: the user's data folder; headless: none)");
    app.add_option("--seed", out.seed, "Seed for the game's random numbers");
    app.add_option("--wait", out.wait, "Headless: seconds of game time before --screenshot");
    app.add_option("--screenshot", out.screenshot, "Headless: save a PNG of the screen after --wait");
    app.add_option("--shots", out.shotsDir, "Headless: folder for the PNGs of the script's shot commands");
    app.add_flag("--autoplay", out.autoplay, "Headless: a bot cooks a dish from boot to the coin claim");
    std::string dishText;
    // The option is kept because its count tells whether --dish was given at all; autoplayDish is
    // 3 either way when the user asks for 3.
    auto* dish = app.add_option("--dish", dishText,
                                "Autoplay: the recipe index to cook (default 3, the omelette), or all: every dish "
                                "the book offers, one after the other");
    app.add_flag("--taps", out.autoplayTaps, "Autoplay: every drag, swipe and page turn done by a tap instead");
    app.add_option("--autoplay-limit", out.autoplayLimit, "Headless: seconds of game time the bot may take");
    app.add_flag("--render", out.render, "Autoplay: draw every frame with the software renderer");
    app.add_flag("--stats", out.stats, "Autoplay: print frames, frame times, rasterisations, textures and fonts");
    app.add_option("--raster-cache", out.rasterCache,
                   "Folder of SVG rasters kept between runs (windowed default: the user's cache folder)");
    app.add_option("--ads", ads, "Simulated adverts, e.g. fill=0.5,latency=1.5,seed=3");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by an exception too. exit prints the help or the error and gives
        // the matching code, 0 for help.
        return app.exit(e);
    }
    if (!ads.empty()) {
        auto parsed = platform::ads::AdsConfig::Parse(ads);
        // Parse answers either a message or a configuration, so the message has to be ruled out
        // before the configuration is taken.
        if (auto* error = std::get_if<std::string>(&parsed)) {
            std::cerr << "--ads: " << *error << '\n';
            return 2;
        }
        out.ads = std::get<platform::ads::AdsConfig>(parsed);
        // ConfigFrom hands this on to the engine, which can then tell settings from the command
        // line from plain defaults.
        out.adsGiven = true;
    }
    // LoadStart looks at sceneFile first, so a --scene beside it would be ignored without a word.
    if (out.scene && out.sceneFile) {
        std::cerr << "--scene and --scene-file cannot be used together\n";
        return 2;
    }
    // inPage lifts the demand for --autoplay alone; a script, a screenshot or a shots folder still
    // needs --headless.
    if ((out.script || out.screenshot || out.shotsDir || (out.autoplay && !inPage)) && !out.headless) {
        std::cerr << "--script, --screenshot, --shots and --autoplay run headless: add --headless\n";
        return 2;
    }
    if (out.exitWhenDrawn && out.headless) {
        std::cerr << "--exit-when-drawn times a window: leave out --headless\n";
        return 2;
    }
    if (dish->count() > 0) {
        if (dishText == "all") {
            out.autoplayAllDishes = true;
        } else if (const auto index = ParseDishIndex(dishText)) {
            out.autoplayDish = *index;
        } else {
            std::cerr << "--dish: expected a recipe index 0 to 9 or all, found '" << dishText << "'\n";
            return 2;
        }
    }
    // Tested by count and after the value, so a bad value such as "--dish 12" is reported as such
    // even when --autoplay is missing as well.
    if (dish->count() > 0 && !out.autoplay) {
        std::cerr << "--dish chooses what --autoplay cooks: add --autoplay\n";
        return 2;
    }
    if ((out.render || out.stats) && !out.autoplay) {
        std::cerr << "--render and --stats go with --autoplay\n";
        return 2;
    }
    if (out.autoplayTaps && !out.autoplay) {
        std::cerr << "--taps is a way for --autoplay to play: add --autoplay\n";
        return 2;
    }
    // --autoplay is certain to be set by now, as the check on --render and --stats above has
    // already stopped a --stats without it.
    if (out.stats && !out.render) {
        std::cerr << "--stats counts what --render draws: add --render\n";
        return 2;
    }
    // RunHeadless takes the script first, so without this check the bot would silently never play.
    if (out.autoplay && out.script) {
        std::cerr << "--autoplay and --script cannot be used together\n";
        return 2;
    }
    return std::nullopt;
}
