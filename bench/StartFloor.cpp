// The floor for the game's cold start: the least a program must do to show a scene's first frame. It
// rasterises, once each at its own size, every SVG sprite the scene and the prefabs it places name, and
// opens the preference store; nothing else. bench/cold_start.sh runs it against the game, alternately.
//
// With --window it also opens a window and presents one frame, the floor of a windowed start.
//
// Usage: bench_start_floor CONTENT_DIR SCENE PREFS_FILE [--window]
#include <SDL.h>
#include <SDL_image.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sprite names in a scene or prefab file, following the prefabs it places.
void Collect(const std::filesystem::path& content, const std::filesystem::path& file, std::set<std::string>& sprites,
             std::set<std::string>& prefabs) {
    static const std::regex sprite(R"re("sprite"\s*:\s*"([^"]+)")re"), prefab(R"re("prefab"\s*:\s*"([^"]+)")re");
    const std::string text = Read(file);
    for (std::sregex_iterator it(text.begin(), text.end(), sprite), end; it != end; ++it) sprites.insert((*it)[1]);
    for (std::sregex_iterator it(text.begin(), text.end(), prefab), end; it != end; ++it)
        if (prefabs.insert((*it)[1]).second) Collect(content, content / "prefabs" / ((*it)[1].str() + ".json"), sprites, prefabs);
}

}  // namespace

int main(int argc, char** argv) {
    const bool window = argc == 5 && std::string(argv[4]) == "--window";
    if (argc != 4 && !window) {
        std::fprintf(stderr, "usage: bench_start_floor CONTENT_DIR SCENE PREFS_FILE [--window]\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    std::set<std::string> sprites, prefabs;
    Collect(content, content / "scenes" / (std::string(argv[2]) + ".json"), sprites, prefabs);
    if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) return 1;
    SDL_Window* shown = window ? SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0)
                               : nullptr;
    SDL_Renderer* renderer = shown ? SDL_CreateRenderer(shown, -1, 0) : nullptr;
    if (window && !renderer) return 1;
    int rasterised = 0;
    for (const std::string& name : sprites) {
        const auto file = content / "sprites" / (name + ".svg");
        if (!std::filesystem::exists(file)) continue;
        if (SDL_Surface* surface = IMG_Load(file.string().c_str())) {
            SDL_FreeSurface(surface);
            ++rasterised;
        }
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[3], &db) != SQLITE_OK) return 1;
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (renderer) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(shown);
    }
    IMG_Quit();
    SDL_Quit();
    std::printf("%d sprites rasterised\n", rasterised);
    return 0;
}
