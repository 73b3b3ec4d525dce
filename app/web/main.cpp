#include <emscripten.h>

#include "app/KitchenOptions.h"
#include "app/web/BrowserSession.h"

// The page turns its address's query into these arguments (?seed=2 is --seed 2, ?autoplay=3 is
// --autoplay --dish 3).
int main(int argc, char** argv) {
    KitchenOptions options;
    const auto exit = ParseKitchenOptions(argc, argv, options, true);
    // RunInBrowser only comes back when the game could not start; the frames run on without main.
    const int status = exit ? *exit : RunInBrowser(options);
    // The page shows why (the last line the game wrote to stderr) instead of an empty canvas.
    if (status != 0) EM_ASM({ if (Module.kitchenStopped) Module.kitchenStopped($0); }, status);
    return status;
}
