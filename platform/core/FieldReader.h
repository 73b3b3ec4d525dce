#pragma once

#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Object.h"

namespace platform {

class SceneObject;

// What a field needs while it is read from a scene file: where it is (for error messages), how to reach
// objects by path and assets by name, and a queue for work that must wait until every object exists.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    // JSON path of the value being read, e.g. "/objects/2/components/0/fields/TableItems/1".
    const std::string& path() const { return path_; }
    void Problem(std::string_view reason);

    virtual void Report(const std::string& jsonPath, std::string_view reason) = 0;
    virtual SceneObject* ResolveObject(std::string_view objectPath) = 0;
    virtual Sprite FindSprite(std::string_view name) = 0;
    virtual AudioClip FindClip(std::string_view name) = 0;
    virtual Font FindFont(std::string_view name) = 0;
    // Runs after every object of the file exists, with path() restored to the current one. The JSON being
    // read is still there when it runs: a reader runs its deferred work before the JSON it read goes.
    void Defer(std::function<void()> work);
    void RunDeferred();

    // Scoped extension of the JSON path.
    class Scope {
    public:
        Scope(FieldReader& r, std::string_view key) : r_(r), size_(r.path_.size()) {
            r_.path_ += '/';
            r_.path_ += key;
        }
        Scope(FieldReader& r, std::size_t index) : r_(r), size_(r.path_.size()) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
            r_.path_ += '/';
            r_.path_.append(digits, end);
        }
        ~Scope() { r_.path_.resize(size_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldReader& r_;
        std::size_t size_;
    };

private:
    // Work waiting for every object, with the JSON path it was deferred at: its text in deferredPaths_, all
    // of the paths in one string, so deferring a reference makes no string of its own.
    struct Deferred {
        std::size_t pathStart;
        std::size_t pathSize;
        std::function<void()> work;
    };

    std::string path_;
    std::vector<Deferred> deferred_;
    std::string deferredPaths_;
};

// Old-to-new object ids of a cloned hierarchy.
class RefRemap {
public:
    void Add(ObjectId from, ObjectId to) { map_[Key(from)] = to; }
    ObjectId Map(ObjectId id) const {
        auto it = map_.find(Key(id));
        return it == map_.end() ? id : it->second;
    }

private:
    static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }
    std::unordered_map<std::uint64_t, ObjectId> map_;
};

}  // namespace platform
