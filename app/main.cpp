#include "app/HeadlessSession.h"
#include "app/KitchenOptions.h"
#include "app/WindowedSession.h"

int main(int argc, char** argv) {
    KitchenOptions options;
    if (auto exit = ParseKitchenOptions(argc, argv, options)) return *exit;
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}
