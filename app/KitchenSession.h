#pragma once

#include <memory>

#include "app/KitchenOptions.h"
#include "platform/engine/Engine.h"

// The engine as the command line configured it, with every type registered and the start scene loaded.
// Null (and a message on stderr) when the start scene cannot be loaded.
std::unique_ptr<platform::Engine> StartKitchen(const KitchenOptions& options, bool windowed);
