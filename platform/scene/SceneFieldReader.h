#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/FieldReader.h"

namespace platform {

class AssetDatabase;
class ProblemList;
class World;

// Reads the fields of one file of a load: the scene itself, or one placed prefab. It knows the objects that
// file created by their paths, so references resolve within the file first, then in the file that placed it,
// and last among the objects already in the world. The paths it is given are the load's (ObjectPaths) and
// outlive it.
class SceneFieldReader final : public FieldReader {
public:
    SceneFieldReader(World& world, const AssetDatabase& assets, ProblemList& problems, std::string file,
                     SceneFieldReader* outer);

    const std::string& file() const { return file_; }
    // For a placed prefab: the path of its root within the load, set once the root's name is known. A scene
    // file has none; its paths start at its roots.
    void SetRootPath(std::string_view rootPath) { rootPath_ = rootPath; }
    // Makes an object known by its path to this file and to every file around it.
    void Register(std::string_view fullPath, SceneObject& object);
    SceneObject* FindOwn(std::string_view relativePath);

    void Report(const std::string& jsonPath, std::string_view reason) override;
    SceneObject* ResolveObject(std::string_view objectPath) override;
    Sprite FindSprite(std::string_view name) override;
    AudioClip FindClip(std::string_view name) override;
    Font FindFont(std::string_view name) override;

private:
    World& world_;
    const AssetDatabase& assets_;
    ProblemList& problems_;
    std::string file_;
    std::string_view rootPath_;
    SceneFieldReader* outer_;
    // The file's objects by the path it spells, in the order they were made. References are looked up once
    // the whole load is built, so the list is sorted then (stably: the first made of a path comes first).
    std::vector<std::pair<std::string_view, SceneObject*>> objects_;
    std::size_t sorted_ = 0;  // how many of objects_ are in order
};

}  // namespace platform
