#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Value.h"

namespace platform {

class Component;
class TypeInfo;
class World;

// An object of the running scene: name, tag, active flag, transform and ordered components.
// Owned by its World; game code holds Ref<SceneObject>.
class SceneObject final : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    std::string_view DisplayName() const override { return name; }
    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Set by Destroy; the object stays findable until the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    int sceneHandle() const { return scene_; }
    // Path from the root, "Canvas/Table/Egg".
    std::string Path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    T& AddComponent();
    Component& AddComponent(std::unique_ptr<Component> component, const TypeInfo& type);

    // Calls the named method on every component that has it; logs one line when none has.
    void SendMessage(std::string_view method, const Value& arg = {}, const Value& second = {});

private:
    friend class World;
    friend class Transform;

    World& world_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the object goes live
    bool live_ = false;               // Awake has run (or would have) for its components
    bool destroyPending_ = false;
    bool dead_ = false;  // being removed in this frame's destroy phase
    int scene_ = 0;
};

}  // namespace platform

#include "platform/core/Component.h"
#include "platform/core/TypeInfo.h"

namespace platform {

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (SceneObject* child : transform_.children()) {
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
T& SceneObject::AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>(), TypeInfo::Of<T>()));
}

}  // namespace platform
