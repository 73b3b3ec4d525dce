/*
 * Connects a component to its owner, its world and its type: calls by name go through the type's
 * method table, delayed calls and routines through the world's scheduler. owner_ and type_ begin
 * null and are not set here. The destructor, DisplayName, SetEnabled and isActiveAndEnabled test
 * owner_ first; the other methods need an attached component.
 */
#include "platform/core/Component.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const { return owner_->world(); }

// A reference that outlives the component names its type and its object.
Component::~Component() {
    const std::string_view type = type_ ? std::string_view(type_->name) : "without a type";
    if (owner_)
        ObjectTable::Unregister(id(), {"component ", type, " of '", owner_->name, "'"});
    else
        ObjectTable::Unregister(id(), {"component ", type});
}

std::string_view Component::DisplayName() const { return owner_ ? std::string_view(owner_->name) : "component"; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the world is told, so isActiveAndEnabled already gives the new
    // answer to code run from there. On an inactive object nothing but the flag changes.
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        world().Wake(*this);
        world().Enable(*this);
    } else {
        world().Disable(*this);
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

// A single call is a repeating one with a rate of -1, which lets both share the checks below.
void Component::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1); }

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    const MethodInfo* m = type().FindMethod(method);
    if (!m) {
        Log::Error("Invoke: " + type().name + " on '" + owner_->name + "' has no method '" + std::string(method) +
                   "'");
        return;
    }
    // The scheduler is handed the method without a value to pass, so only methods that take no
    // argument are accepted.
    if (m->arg != ArgKind::None) {
        Log::Error("Invoke: " + type().name + "." + std::string(method) + " takes an argument");
        return;
    }
    world().scheduler.Invoke(*this, *m, delay, repeatRate);
}

void Component::CancelInvoke(std::string_view method) { world().scheduler.CancelInvoke(*this, method); }

void Component::CancelInvoke() { world().scheduler.CancelInvokes(*this); }

bool Component::IsInvoking(std::string_view method) const { return world().scheduler.IsInvoking(*this, method); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // A disabled component is refused as well as an inactive object, and the caller gets a default
    // handle.
    if (!isActiveAndEnabled()) {
        Log::Error("Routine not started: '" + owner_->name + "' is inactive");
        return {};
    }
    return world().scheduler.Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { world().scheduler.Stop(handle); }

void Component::StopAllCoroutines() { world().scheduler.StopAll(*this); }

bool Component::Call(std::string_view method, const Value& arg, const Value& second) {
    const MethodInfo* m = type().FindMethod(method);
    if (!m) {
        Log::Error("No method '" + std::string(method) + "' on " + type().name + " of '" + owner_->name + "'");
        return false;
    }
    // Turns false only when the method's own call reports that the arguments do not fit. If the
    // call ends early inside Guarded it stays true, and Guarded's result is returned without the
    // message about arguments.
    bool converted = true;
    const bool ok = Guarded(owner_->name, type().name, method, [&] { converted = m->call(*this, arg, second); });
    if (!converted) {
        Log::Error("Cannot call " + type().name + "." + std::string(method) + " with " + DescribeValues(arg, second));
        return false;
    }
    return ok;
}

}  // namespace platform
