/*
 * Starts the game with the same options for each fuzz target and advances it by hand.
 */
#include "fuzz/FuzzGame.h"

#include "platform/core/Log.h"

namespace fuzz {

KitchenEngine StartGame(std::optional<std::filesystem::path> prefs) {
    platform::Log::SetStderr(false);
    KitchenOptions options;
    options.headless = true;
    options.contentDir = KITCHEN_DEFAULT_CONTENT;
    if (prefs) options.prefsFile = prefs->string();
    // A fixed seed, so the same input does not meet different random numbers.
    options.seed = 1;
    return StartKitchen(options, false);
}

void RunFrames(platform::Engine& engine, int frames) {
    // Sixty frames make one second of game time.
    for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
}

}  // namespace fuzz
