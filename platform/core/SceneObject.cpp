/*
 * Keeps an object's name, active flag and owned components, and passes changes on to the World: a
 * flipped flag goes to RefreshActive, a new component to Attach. Lookup by type name and
 * SendMessage both walk the components in the order they were added, and SendMessage finds the
 * method through each component's TypeInfo.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

SceneObject::SceneObject(World& world, std::string n) : name(std::move(n)), world_(world) {}

SceneObject::~SceneObject() {
    // Components go first, while their object still exists for their destructors.
    components_.clear();
    ObjectTable::Unregister(id(), {"object '", name, "'"});
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.RefreshActive(*this);
}

std::string SceneObject::Path() const {
    std::string path = name;
    for (const Transform* p = transform_.parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
    return path;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->type().name == typeName) return c.get();
    return nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& c = *component;
    // Owner and type are set before Attach, so the World receives a component that already has
    // both. The reference c survives the move below, since only the pointer goes into the vector.
    c.owner_ = this;
    c.type_ = &type;
    components_.push_back(std::move(component));
    world_.Attach(c);
    return c;
}

void SceneObject::SendMessage(std::string_view method, const Value& arg, const Value& second) {
    bool found = false;
    // A handler may add components; walk the ones present now.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component& c = *components_[i];
        const MethodInfo* m = c.type().FindMethod(method);
        if (!m) continue;
        found = true;
        // False means the arguments did not fit the parameters and the method was not invoked.
        // That is logged apart from a name no component has.
        bool converted = true;
        Guarded(name, c.type().name, method, [&] { converted = m->call(c, arg, second); });
        if (!converted)
            Log::Error("Cannot call " + c.type().name + "." + std::string(method) + " on '" + name + "' with " +
                       DescribeValues(arg, second));
    }
    if (!found) Log::Error("No method '" + std::string(method) + "' on any component of '" + name + "'");
}

}  // namespace platform
