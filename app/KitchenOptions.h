#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdsConfig.h"

// What the command line asked for.
struct KitchenOptions {
    bool headless = false;
    bool checkContent = false;
    bool fullscreen = false;
    bool exitWhenDrawn = false;  // windowed: quit once the first scene is on screen complete
    std::string contentDir;
    std::optional<std::string> scene;
    std::optional<std::string> sceneFile;
    std::optional<std::string> script;
    std::optional<std::string> prefsFile;
    std::optional<unsigned> seed;
    float wait = 0;                         // headless: seconds to run before --screenshot
    std::optional<std::string> screenshot;  // headless: save one PNG after --wait
    std::optional<std::string> shotsDir;    // headless: where the script's "shot NAME" saves PNGs
    bool autoplay = false;                  // headless: the bot cooks a dish
    int autoplayDish = 3;                   // its recipe index, the omelette unless told
    bool autoplayAllDishes = false;         // every dish the book offers instead (--dish all)
    float autoplayLimit = 600;              // its limit in seconds of game time
    bool render = false;                    // autoplay: draw every frame with the software renderer
    bool stats = false;                     // autoplay: print the drawing figures at the end
    std::optional<std::string> rasterCache; // folder of SVG rasters kept between runs
    bool autoplayTaps = false;              // the bot taps instead of dragging
    platform::ads::AdsConfig ads;
    bool adsGiven = false;
};

// Parses argv; on --help or an error prints to stdout/stderr and answers the exit code to stop with.
// `inPage`: the browser build, where the bot plays in the page's canvas and --autoplay needs no --headless.
std::optional<int> ParseKitchenOptions(int argc, char** argv, KitchenOptions& out, bool inPage = false);
