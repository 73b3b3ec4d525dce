// A scene file as the game loads it: read from disk with the content's prefabs and assets, every component
// type of the game available, then a few frames run. Finds crashes, hangs and runaway memory in the
// loader, the field readers and the components' first frames.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const KitchenEngine engine = fuzz::StartGame(std::nullopt);
    static const std::filesystem::path file = fuzz::ScratchPath("scene.json");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine->scenes.LoadSceneFile(file);
    fuzz::RunFrames(*engine, 5);
    return 0;
}
