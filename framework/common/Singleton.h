#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/scene/Resources.h"

namespace Tovarix::Common {

// One shared, lazily created T per process (T derives from Singleton<T>). Instance finds a live T in the
// loaded scenes, else copies the template "Singleton/" + the class name, else makes a bare object with a
// T. A later T destroys its own object when created. Ini runs once per component, for its set-up.
template <class T>
class Singleton : public platform::Component {
public:
    static T* Instance() { return GetInstance(); }
    // The stored instance, without looking for or making one; null when there is none.
    static T* UnSafeInstance() { return instance.get(); }

    static T* GetInstance() {
        if (instance) return instance.get();
        std::lock_guard<std::recursive_mutex> guard(instanceLock);
        if (!instance) Adopt();
        if (!instance) Create();
        if (instance && !instance->initialised) instance->RunIni();
        return instance.get();
    }

    void Awake() override {
        if (instance && instance.get() != this) {
            willDestroy = true;
            world().Destroy(gameObject());
            return;
        }
        if (!instance) {
            instance = static_cast<T*>(this);
            if (!initialised) RunIni();
        }
        if (dontDestroyOnLoad) world().DontDestroyOnLoad(Root(instance->gameObject()));
    }

protected:
    Singleton() = default;
    // A copy is a component of its own: it has not run Ini and is no duplicate yet.
    Singleton(const Singleton& other) : Component(other) {}

    bool WillBeDestroyed() const { return willDestroy; }
    virtual void Ini() {}

    static inline bool dontDestroyOnLoad = true;

private:
    void RunIni() {
        initialised = true;
        Ini();
    }

    // The first live T of the loaded scenes becomes the instance; the objects of the others go.
    static void Adopt() {
        std::vector<T*> found;
        for (platform::SceneObject* root : CurrentWorld().roots()) Collect(*root, found);
        for (T* t : found) {
            if (!instance)
                instance = t;
            else
                t->world().Destroy(t->gameObject());
        }
    }

    static void Collect(platform::SceneObject& object, std::vector<T*>& found) {
        if (!object.activeInHierarchy() || object.destroyPending()) return;
        for (const auto& component : object.components()) {
            if (T* t = dynamic_cast<T*>(component.get())) found.push_back(t);
        }
        for (platform::SceneObject* child : object.transform().children()) Collect(*child, found);
    }

    static void Create() {
        const std::string name = platform::TypeInfo::Of<T>().name;
        if (platform::SceneObject* original = platform::Resources::Load("Singleton/" + name)) {
            platform::SceneObject& copy = CurrentWorld().Instantiate(*original);
            T* t = copy.GetComponentInChildren<T>(true);
            if (!t) {
                CurrentWorld().Destroy(copy);
                throw std::runtime_error("Singleton: the template Singleton/" + name + " has no " + name);
            }
            instance = t;
            return;
        }
        CurrentWorld().CreateObject(name).template AddComponent<T>();
        // The new component's Awake stored it, unless it could not wake.
        if (!instance) throw std::logic_error("Singleton: the new " + name + " did not wake");
    }

    static platform::World& CurrentWorld() {
        platform::World* world = platform::World::Current();
        if (!world) throw std::logic_error("Singleton: no world is running");
        return *world;
    }

    static platform::SceneObject& Root(platform::SceneObject& object) {
        platform::Transform* top = &object.transform();
        while (top->parent()) top = top->parent();
        return top->gameObject();
    }

    static inline platform::Ref<T> instance;
    static inline std::recursive_mutex instanceLock;

    bool initialised = false;
    bool willDestroy = false;
};

}  // namespace Tovarix::Common
