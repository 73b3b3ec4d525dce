#pragma once

#include "app/KitchenOptions.h"

// The game in a window until the player closes it or quits from the exit panel.
int RunWindowed(const KitchenOptions& options);
