#include "app/ContentCheck.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "app/KitchenTypes.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/Manifest.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sdl/FontCheck.h"
#include "platform/ui/Text.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Text names its font as a plain string; only here can a misspelt one be caught before it is drawn.
void CheckFonts(const World& world, const AssetDatabase& assets, const std::string& file,
                std::vector<SceneProblem>& problems) {
    std::vector<const SceneObject*> stack(world.roots().begin(), world.roots().end());
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (const Text* text = o->GetComponent<Text>(); text && !assets.FindFont(text->font))
            problems.push_back({file, o->Path(), "Text uses font '" + text->font + "', which is not installed"});
        for (const SceneObject* child : o->transform().children()) stack.push_back(child);
    }
}

// Builds one scene file or prefab in a world of its own and collects what is wrong with it.
template <class Build>
void CheckOne(const AssetDatabase& assets, PrefabLibrary& prefabs, const std::string& file, Build build,
              std::vector<SceneProblem>& problems) {
    World world;
    SceneLoader loader(world, assets, prefabs);
    build(loader);
    for (const SceneProblem& p : loader.problems().items()) problems.push_back(p);
    CheckFonts(world, assets, file, problems);
}

}  // namespace

int CheckContent(const fs::path& contentDir, std::ostream& out) {
    RegisterKitchenTypes();
    std::vector<SceneProblem> problems;
    AssetDatabase assets;
    assets.Load(contentDir);
    for (const auto& p : assets.Problems()) problems.push_back({p.file, "", p.reason});

    // Opened as drawing text opens them: a file whose first bytes look right can still be no font.
    for (const Font& font : assets.Fonts())
        if (std::string error = sdl::FontOpenError(font->path); !error.empty())
            problems.push_back({font->path, "", "the font cannot be opened: " + error});

    const Manifest manifest = Manifest::Load(contentDir);
    for (const SceneProblem& p : manifest.problems().items()) problems.push_back(p);
    PrefabLibrary prefabs(contentDir);
    int files = 0;
    for (int i = 0; i < manifest.count(); ++i) {
        const std::string name = manifest.NameAt(i);
        const fs::path path = contentDir / "scenes" / (name + ".json");
        const std::string file = "scenes/" + name + ".json";
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) continue;  // the manifest has reported it
        ++files;
        // Read as the game reads it, with the same limits: a folder or a pipe in its place is reported.
        const std::optional<nlohmann::json> scene = JsonFile::Read(path, file, problems);
        if (!scene) continue;
        CheckOne(assets, prefabs, file, [&](SceneLoader& l) { l.BuildScene(*scene, file); }, problems);
    }
    const fs::path prefabDir = contentDir / "prefabs";
    if (fs::is_directory(prefabDir)) {
        for (const auto& entry : fs::recursive_directory_iterator(prefabDir)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            ++files;
            const std::string name = fs::relative(entry.path(), prefabDir).replace_extension().generic_string();
            CheckOne(assets, prefabs, "prefabs/" + name + ".json",
                     [&](SceneLoader& l) { l.BuildPrefab(name, nullptr); }, problems);
        }
    }
    // One line a problem; a prefab placed in many scenes is reported once.
    std::vector<std::string> lines;
    for (const SceneProblem& p : problems) {
        const std::string line = p.Line();
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    for (const std::string& line : lines) out << line << '\n';
    out << files << " files checked, " << lines.size() << " problems\n";
    return static_cast<int>(lines.size());
}
