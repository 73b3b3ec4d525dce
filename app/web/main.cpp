#include "app/KitchenOptions.h"
#include "app/web/BrowserSession.h"

// The page turns its address's query into these arguments (?seed=2 is --seed 2, ?autoplay=3 is
// --autoplay --dish 3).
int main(int argc, char** argv) {
    KitchenOptions options;
    if (auto exit = ParseKitchenOptions(argc, argv, options, true)) return *exit;
    return RunInBrowser(options);
}
