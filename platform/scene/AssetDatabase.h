#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"

namespace platform {

// Sprites, sound clips and fonts by name. A name is the file's path under its content folder without the
// extension, with '/' between folders: sprites/tools/pan.svg is the sprite "tools/pan".
class AssetDatabase {
public:
    struct Problem {
        std::string file;
        std::string reason;
        friend bool operator==(const Problem&, const Problem&) = default;
    };

    // A font that comes with the system instead of the content folder; the first path that exists is used.
    struct SystemFont {
        std::string name;
        std::vector<std::string> paths;
        std::string package;  // named in the problem when none of the paths exists
    };

    AssetDatabase();  // knows DefaultSystemFonts()
    explicit AssetDatabase(std::vector<SystemFont> systemFonts);
    static std::vector<SystemFont> DefaultSystemFonts();

    // Forgets every asset and problem, then loads the system fonts and scans contentDir/sprites (.svg, .png),
    // contentDir/sounds (.wav) and contentDir/fonts (.ttf, .otf). Bad files are skipped and become problems,
    // each also logged as an error line "file: reason". Returns whether there was no problem.
    bool Load(const std::filesystem::path& contentDir);

    // Empty handles for unknown names.
    Sprite FindSprite(std::string_view name) const;
    AudioClip FindClip(std::string_view name) const;
    Font FindFont(std::string_view name) const;
    // Every font known, in name order.
    std::vector<Font> Fonts() const;

    const std::vector<Problem>& Problems() const { return problems_; }

    // Assets without files, for code that needs them without content; an existing name is replaced.
    Sprite AddSprite(const std::string& name, int pixelWidth, int pixelHeight);
    AudioClip AddClip(const std::string& name, float seconds);
    Font AddFont(const std::string& name, const std::string& path);

private:
    template <class Asset>
    using Table = std::map<std::string, std::shared_ptr<const Asset>, std::less<>>;

    struct FoundFile {
        std::string name;
        std::filesystem::path path;
    };

    std::vector<FoundFile> Scan(const std::filesystem::path& folder,
                                std::initializer_list<std::string_view> extensions, std::string_view kind);
    void LoadSystemFont(const SystemFont& font);
    void LoadFont(const std::string& name, const std::filesystem::path& path);
    template <class Asset>
    void Insert(Table<Asset>& table, Asset asset, std::string_view kind);
    void Report(std::string file, std::string reason);

    std::vector<SystemFont> systemFonts_;
    Table<SpriteAsset> sprites_;
    Table<AudioClipAsset> clips_;
    Table<FontAsset> fonts_;
    std::vector<Problem> problems_;
};

}  // namespace platform
