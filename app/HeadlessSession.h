#pragma once

#include "app/KitchenOptions.h"

// The program without a window: loads the start scene, runs a scenario script or the autoplay bot if asked.
int RunHeadless(const KitchenOptions& options);
