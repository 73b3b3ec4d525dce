#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

// Owns the scene objects of every loaded scene and runs their components' lifecycle. The engine calls
// the Run* phases in frame order; the world itself knows nothing of input, tweens or drawing.
class World {
public:
    static constexpr int kPersistentScene = -1;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code's static helpers reach: the most recently constructed live one.
    static World* Current();

    Time time;
    Random random;
    Scheduler scheduler;

    // A new object, live at once (its components wake as they are added) unless `dormant`: dormant trees
    // are filled first (scene loading, cloning) and woken together with GoLive.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr, bool dormant = false);
    void GoLive(SceneObject& root);
    // Clones an object tree; references inside the tree point at the clone's own objects.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    // Deferred to the end of the frame; children go with their parent.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(SceneObject& object);

    // Active objects only. A name with '/' is a path from a root.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // Any object, active or not, by its path from a root ("Canvas/Table/Egg").
    SceneObject* FindByPath(std::string_view path) const;
    // Every object with that path (siblings may share a name), live ones only.
    std::vector<SceneObject*> FindAllByPath(std::string_view path) const;
    template <class T>
    T* FindObjectOfType() const;

    const std::vector<SceneObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Scene bookkeeping for the scene manager: new objects join `loadingScene`.
    int loadingScene = 0;
    void DestroyScene(int sceneHandle);
    // Every object but the persistent ones and those of scene `keep` (0: none).
    void DestroyAllButPersistent(int keep = 0);

    // Frame phases.
    void RunStarts();
    void RunUpdates();
    void RunScheduler() { scheduler.Run(time.time, time.frameCount); }
    void RunLateUpdates();
    void RunGUI();
    void FlushDestroys();

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    void Attach(Component& c);
    void RefreshActive(SceneObject& object);
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void MarkDestroy(SceneObject& object);
    void CloneInto(const SceneObject& from, SceneObject& to, RefRemap& remap,
                   std::vector<std::pair<const Component*, Component*>>& pairs);
    template <class F>
    void ForEachLive(std::vector<Component*>& list, const char* phase, F&& call);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> components_;  // creation order: the order of Update
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
};

template <class T>
T* World::FindObjectOfType() const {
    for (const auto& o : objects_) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace platform
