// Writes every sound clip of the game as a WAV file:  soundgen OUTPUT_DIR
// With --list, prints the clips as Markdown table rows instead (name, seconds, purpose).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/soundgen/Catalogue.h"
#include "tools/soundgen/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR | --list\n");
        return 2;
    }
    const std::string_view argument = argv[1];
    try {
        if (argument == "--list") {
            for (const soundgen::ClipRecipe& clip : soundgen::Catalogue()) {
                std::printf("| %s | %.2f s%s | %s |\n", std::string(clip.name).c_str(), clip.make().Seconds(),
                            clip.loops ? ", loop" : "", std::string(clip.purpose).c_str());
            }
            return 0;
        }
        const std::filesystem::path directory(argument);
        std::filesystem::create_directories(directory);
        for (const soundgen::ClipRecipe& clip : soundgen::Catalogue()) {
            soundgen::WavFile::Write(directory / (std::string(clip.name) + ".wav"), clip.make());
        }
        std::printf("soundgen: wrote %zu clips to %s\n", soundgen::Catalogue().size(), directory.string().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
}
