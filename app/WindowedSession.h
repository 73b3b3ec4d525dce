#pragma once

#include "app/KitchenOptions.h"

// The game in a window until the player closes it or quits from the exit panel. A quit ends the process
// there with status 0, once the store is closed; a start that fails returns 1.
int RunWindowed(const KitchenOptions& options);
