#pragma once

#include "app/KitchenOptions.h"

// The game in the page's canvas, one game frame per frame the browser displays, with the preference
// store kept in the browser's storage.
int RunInBrowser(KitchenOptions options);
