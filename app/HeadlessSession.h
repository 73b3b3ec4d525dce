#pragma once

#include "app/KitchenOptions.h"

// The program without a window: loads the start scene, runs a scenario script if one was given.
int RunHeadless(const KitchenOptions& options);
