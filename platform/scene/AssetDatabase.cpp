/*
 * Builds the name-to-asset tables from a list of system fonts and a content folder. Load empties
 * the tables, enters the system fonts, then walks one subfolder per kind through Scan, reads each
 * file's header and stores the result with Insert. A bad file does not stop the load: Report logs
 * it and adds it to the problem list, whose emptiness decides Load's result. Insert keeps the
 * first asset of a name, while the Add methods overwrite it, so the two paths treat a repeated
 * name differently.
 */
#include "platform/scene/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/ImageInfo.h"
#include "platform/scene/WavInfo.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Judges a font by its first four bytes alone and returns an empty string when they are known. A
// file shorter than four bytes gives a shorter tag, which matches none of them.
std::string FontError(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    char magic[4] = {};
    in.read(magic, sizeof magic);
    const std::string_view tag(magic, static_cast<std::size_t>(in.gcount()));
    // The first tag needs its explicit length because it starts with a NUL. Built from the bare
    // literal the view would be empty, and an empty file would then match it.
    for (const std::string_view known : {std::string_view("\0\1\0\0", 4), std::string_view("OTTO"),
                                         std::string_view("true"), std::string_view("ttcf")}) {
        if (tag == known) return {};
    }
    return "not a TrueType or OpenType font";
}

template <class Asset>
std::shared_ptr<const Asset> Find(
    const std::map<std::string, std::shared_ptr<const Asset>, std::less<>>& table, std::string_view name) {
    // The table's std::less<> comparator lets a string_view be looked up directly, without
    // building a std::string for each call.
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

AssetDatabase::AssetDatabase() : AssetDatabase(DefaultSystemFonts()) {}

AssetDatabase::AssetDatabase(std::vector<SystemFont> systemFonts) : systemFonts_(std::move(systemFonts)) {}

std::vector<AssetDatabase::SystemFont> AssetDatabase::DefaultSystemFonts() {
    // Debian ships Comic Neue as OpenType; older packagings had TrueType files.
    return {
        {"ComicNeue",
         {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
          "/usr/share/fonts/truetype/comic-neue/ComicNeue-Regular.ttf"},
         "fonts-comic-neue"},
        {"DejaVuSans", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, "fonts-dejavu-core"},
    };
}

bool AssetDatabase::Load(const fs::path& contentDir) {
    sprites_.clear();
    clips_.clear();
    fonts_.clear();
    problems_.clear();

    // System fonts go in first, so a content font of the same name, such as fonts/DejaVuSans.ttf,
    // is reported as a duplicate once the system one has loaded.
    for (const SystemFont& font : systemFonts_) LoadSystemFont(font);

    std::error_code ec;
    // By this point the old assets are gone and the system fonts are in, so a false return from
    // here still leaves those fonts usable.
    if (!fs::is_directory(contentDir, ec)) {
        Report(contentDir.string(), "content folder not found");
        return false;
    }
    for (const FoundFile& file : Scan(contentDir / "sprites", {".svg", ".png"}, "sprite")) {
        const ImageInfo image = ImageInfo::ReadFile(file.path);
        if (!image) {
            Report(file.path.string(), image.error);
            continue;
        }
        Insert(sprites_, SpriteAsset{file.name, file.path.string(), image.width, image.height}, "sprite");
    }
    for (const FoundFile& file : Scan(contentDir / "sounds", {".wav"}, "sound")) {
        const WavInfo wav = WavInfo::ReadFile(file.path);
        if (!wav) {
            Report(file.path.string(), wav.error);
            continue;
        }
        Insert(clips_, AudioClipAsset{file.name, file.path.string(), static_cast<float>(wav.seconds)},
               "sound");
    }
    for (const FoundFile& file : Scan(contentDir / "fonts", {".ttf", ".otf"}, "font")) {
        LoadFont(file.name, file.path);
    }
    return problems_.empty();
}

Sprite AssetDatabase::FindSprite(std::string_view name) const { return Find(sprites_, name); }

AudioClip AssetDatabase::FindClip(std::string_view name) const { return Find(clips_, name); }

Font AssetDatabase::FindFont(std::string_view name) const { return Find(fonts_, name); }

std::vector<Font> AssetDatabase::Fonts() const {
    std::vector<Font> fonts;
    for (const auto& [name, font] : fonts_) fonts.push_back(font);
    return fonts;
}

Sprite AssetDatabase::AddSprite(const std::string& name, int pixelWidth, int pixelHeight) {
    SpriteAsset sprite;
    sprite.name = name;
    sprite.pixelWidth = pixelWidth;
    sprite.pixelHeight = pixelHeight;
    // The assignment yields the table's own slot, so the handle returned refers to the asset just
    // stored. An earlier asset of that name loses its place in the table.
    return sprites_[name] = std::make_shared<const SpriteAsset>(std::move(sprite));
}

AudioClip AssetDatabase::AddClip(const std::string& name, float seconds) {
    return clips_[name] = std::make_shared<const AudioClipAsset>(AudioClipAsset{name, {}, seconds});
}

Font AssetDatabase::AddFont(const std::string& name, const std::string& path) {
    return fonts_[name] = std::make_shared<const FontAsset>(FontAsset{name, path});
}

std::vector<AssetDatabase::FoundFile> AssetDatabase::Scan(const fs::path& folder,
                                                          std::initializer_list<std::string_view> extensions,
                                                          std::string_view kind) {
    std::error_code ec;
    // A missing subfolder is no problem: content without sounds, for example, simply gives an
    // empty list.
    if (!fs::exists(folder, ec)) return {};
    if (!fs::is_directory(folder, ec)) {
        Report(folder.string(), "not a folder");
        return {};
    }
    std::vector<FoundFile> found;
    // The error_code forms keep the walk from throwing. An error ends the loop, and the files
    // found up to then are still returned after the report below.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        // Kept apart from ec so that a failed type query skips one entry instead of ending the
        // whole walk.
        std::error_code typeError;
        // Hidden entries are editor and version-control litter (.DS_Store, .gitkeep), never assets.
        if (path.filename().string().starts_with('.')) {
            // Skipping the folder's own entry is not enough: without this call the iterator would
            // still go down into it and list its files.
            if (it->is_directory(typeError)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(typeError)) continue;
        const std::string extension = path.extension().string();
        // The comparison is case-sensitive, so pan.PNG is reported as not being a sprite.
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
            std::string expected;
            for (const std::string_view e : extensions) {
                expected += (expected.empty() ? "" : " or ") + std::string(e);
            }
            Report(path.string(), "not a " + std::string(kind) + " (expected " + expected + ")");
            continue;
        }
        // Only the last extension is dropped, so pan.v2.png becomes "pan.v2". Files pan.png and
        // pan.svg in one folder both become "pan"; after the sort pan.png comes first and keeps
        // the name.
        found.push_back({path.lexically_relative(folder).replace_extension().generic_string(), path});
    }
    if (ec) Report(folder.string(), "cannot be listed: " + ec.message());
    // Directory order is arbitrary; sorting makes which of two same-named files wins repeatable.
    std::sort(found.begin(), found.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.path < b.path; });
    return found;
}

void AssetDatabase::LoadSystemFont(const SystemFont& font) {
    std::error_code ec;
    // Paths are tried in their listed order, so the preferred one must come first. With the
    // error_code form a path that cannot be queried counts as absent and the search goes on.
    const auto installed = std::find_if(font.paths.begin(), font.paths.end(), [&ec](const std::string& path) {
        return fs::is_regular_file(path, ec);
    });
    if (installed == font.paths.end()) {
        // A problem needs something in its file field, so the first candidate path stands there,
        // or the font's name when it has no paths.
        Report(font.paths.empty() ? font.name : font.paths.front(),
               "font \"" + font.name + "\" is not installed (package " + font.package + ")");
        return;
    }
    LoadFont(font.name, *installed);
}

void AssetDatabase::LoadFont(const std::string& name, const fs::path& path) {
    if (std::string error = FontError(path); !error.empty()) {
        Report(path.string(), std::move(error));
        return;
    }
    Insert(fonts_, FontAsset{name, path.string()}, "font");
}

template <class Asset>
void AssetDatabase::Insert(Table<Asset>& table, Asset asset, std::string_view kind) {
    // Claims the name with a null pointer and fills it below, so one lookup serves both the test
    // and the insertion. The key is copied from asset.name, which leaves the asset whole for the
    // later move.
    const auto [it, added] = table.try_emplace(asset.name);
    if (!added) {
        // The problem is filed under the newcomer's path and names the asset that stays. Reading
        // it->second is valid because a slot claimed by an earlier Insert was filled before that
        // call returned.
        Report(asset.path, "duplicate " + std::string(kind) + " name \"" + asset.name + "\" (also " +
                               it->second->path + ")");
        return;
    }
    it->second = std::make_shared<const Asset>(std::move(asset));
}

void AssetDatabase::Report(std::string file, std::string reason) {
    // Logging has to come before the next line, which moves both strings away.
    Log::Error(file + ": " + reason);
    problems_.push_back({std::move(file), std::move(reason)});
}

}  // namespace platform
