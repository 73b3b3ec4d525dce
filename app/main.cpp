#include <iostream>

#include "app/HeadlessSession.h"
#include "app/KitchenOptions.h"

int main(int argc, char** argv) {
    KitchenOptions options;
    if (auto exit = ParseKitchenOptions(argc, argv, options)) return *exit;
    if (options.headless) return RunHeadless(options);
    std::cerr << "kitchen: this build has no window front end yet; run with --headless\n";
    return 2;
}
