#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/KitchenOptions.h"
#include "platform/engine/Engine.h"

// Ends a run in the one safe order: the hub's services first, since they hold engine objects (the
// placeholder loading screen is a component of no scene object), then the engine with its world.
struct StopKitchen {
    void operator()(platform::Engine* engine) const;
};
using KitchenEngine = std::unique_ptr<platform::Engine, StopKitchen>;

// The folder of the raster store a run uses: the one the command line names, else for a window the user's
// cache folder; none for a headless run not told one.
std::optional<std::filesystem::path> RasterFolder(const KitchenOptions& options, bool windowed);

// The engine as the command line configured it, with every type registered and the start scene loaded.
// Null (and a message on stderr) when the start scene cannot be loaded.
KitchenEngine StartKitchen(const KitchenOptions& options, bool windowed);
