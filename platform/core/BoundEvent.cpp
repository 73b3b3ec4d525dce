/*
 * Reads an event's listeners from scene JSON and calls them when the event fires. Loading has two
 * stages: ReadListeners stores names and static arguments at once, then a deferred step for each
 * well-formed listener resolves its object paths and checks that the call can work.
 * InvokePersistent later walks the finished list in order. A listener that cannot be called is
 * logged and passed over, so those after it still run.
 */
#include "platform/core/BoundEvent.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"

namespace platform {

void BoundEventBase::InvokePersistent(const Value& dynamicArg) const {
    for (const PersistentListener& l : persistent) {
        SceneObject* target = l.target.get();
        // A malformed entry, or one whose path was not found, keeps its place in the list without
        // a target and ends here each time the event fires.
        if (!target) {
            Log::Error("Bound event: the target of '" + l.method + "' is missing");
            continue;
        }
        // The static argument wins: with "arg": false in the scene, an event fired with true still
        // passes false.
        const Value& arg = l.hasArg ? l.arg : dynamicArg;
        if (l.component == kObjectTarget) {
            const bool* on = std::get_if<bool>(&arg);
            if (on) target->SetActive(*on);
            else Log::Error("Bound event: SceneObject.SetActive on '" + target->name + "' needs true or false");
            continue;
        }
        // Without a component name the object itself finds the receiver by method name; a named
        // component is looked up and called directly below.
        if (l.component.empty()) {
            target->SendMessage(l.method, arg);
            continue;
        }
        Component* c = target->GetComponent(l.component);
        if (!c) {
            Log::Error("Bound event: '" + target->name + "' has no " + l.component + " for '" + l.method + "'");
            continue;
        }
        c->Call(l.method, arg);
    }
}

namespace detail {

namespace {
// Returns false and leaves out unchanged for null, arrays, objects and numbers out of range.
// Integers are tested before numbers in general because is_number also accepts them: 3 becomes an
// int, 3.0 a float.
bool ReadStaticArg(const nlohmann::json& j, Value& out) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) {
        // Wider than an int: refused, not cut down to its low bits.
        const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= INT_MAX
                                                 : j.get<std::int64_t>() >= INT_MIN && j.get<std::int64_t>() <= INT_MAX;
        // For example 3000000000 stops here, as the largest int is 2147483647.
        if (!fits) return false;
        out = j.get<int>();
    } else if (j.is_number()) {
        if (std::abs(j.get<double>()) > FLT_MAX) return false;
        out = j.get<float>();
    }
    else if (j.is_string()) out = j.get<std::string>();
    else return false;
    return true;
}
}  // namespace

// Replaces the listeners already in the event, unless j is not an array, in which case they stay
// as they were.
void ReadListeners(const nlohmann::json& j, BoundEventBase& out, FieldReader& r) {
    if (!j.is_array()) {
        WrongType(r, "array of listeners", j);
        return;
    }
    // The list gets its full size before the loop because the deferred steps keep references to
    // its elements. Adding or removing listeners before those steps have run would leave the
    // references dangling.
    out.persistent.assign(j.size(), {});
    for (std::size_t i = 0; i < j.size(); ++i) {
        FieldReader::Scope scope(r, i);
        const auto& item = j[i];
        PersistentListener& l = out.persistent[i];
        // Each key looked up once: a scene has a listener or more on every button.
        const auto targetAt = item.find("target"), methodAt = item.find("method");
        // On a value that is not an object, find gives end(), so the lookups above are harmless;
        // both iterators are compared with end() before either is dereferenced.
        if (!item.is_object() || targetAt == item.end() || methodAt == item.end() || !methodAt->is_string() ||
            !targetAt->is_string()) {
            r.Problem("a listener needs \"target\" (object path) and \"method\" (name)");
            continue;
        }
        for (auto it = item.begin(); it != item.end(); ++it) {
            const std::string& key = it.key();
            if (key != "target" && key != "component" && key != "method" && key != "arg" && key != "object")
                r.Problem("unknown listener key '" + key + "'");
        }
        l.method = methodAt->get<std::string>();
        if (const auto component = item.find("component"); component != item.end()) {
            if (component->is_string()) l.component = component->get<std::string>();
            else r.Problem("\"component\" must be a type name");
        }
        if (const auto arg = item.find("arg"); arg != item.end()) {
            // A refused argument leaves hasArg false, so the listener falls back to the event's
            // own argument.
            l.hasArg = ReadStaticArg(*arg, l.arg);
            if (!l.hasArg) r.Problem("\"arg\" must be a boolean, a string or a number within the range of an int or a float "
                                     "(use \"object\" for an object)");
        }
        const std::string targetPath = targetAt->get<std::string>();
        const auto object = item.find("object");
        const std::string objectArg =
            object != item.end() && object->is_string() ? object->get<std::string>() : std::string();
        // The paths are captured by copy since they are locals of this iteration, while l and r
        // are captured by reference and must still exist when the step runs.
        r.Defer([&l, &r, targetPath, objectArg] {
            SceneObject* target = r.ResolveObject(targetPath);
            if (!target) {
                r.Problem("no object at path '" + targetPath + "'");
                return;
            }
            l.target = target;
            if (!objectArg.empty()) {
                SceneObject* o = r.ResolveObject(objectArg);
                if (!o) r.Problem("no object at path '" + objectArg + "'");
                // "object" takes the place of an "arg" given beside it. An unresolved path still
                // counts as an argument, so the method receives an empty reference and not the
                // event's value.
                l.arg = Ref<SceneObject>(o);
                l.hasArg = true;
            }
            // Check the call can work now rather than at the first tap.
            auto check = [&](const TypeInfo& type) {
                const MethodInfo* m = type.FindMethod(l.method);
                if (!m) return false;
                if (l.hasArg && m->arg == ArgKind::None) r.Problem("method '" + l.method + "' takes no argument");
                if (m->arity > 1) r.Problem("method '" + l.method + "' takes two arguments, a listener passes one");
                // True means only that the method exists; a problem with its arguments has been
                // reported above and must not be reported again as a missing method.
                return true;
            };
            if (l.component == kObjectTarget) {
                if (l.method != "SetActive") r.Problem("a SceneObject listener can only call SetActive");
                else if (!std::holds_alternative<bool>(l.arg)) r.Problem("SceneObject.SetActive needs \"arg\": true or false");
            } else if (!l.component.empty()) {
                Component* c = target->GetComponent(l.component);
                if (!c) r.Problem("object '" + targetPath + "' has no component " + l.component);
                else if (!check(c->type())) r.Problem(l.component + " has no method '" + l.method + "'");
            } else {
                bool any = false;
                // check stands before any in the expression so that it runs for every component;
                // the other way round, the first match would cut off the checks on the rest.
                for (const auto& c : target->components()) any = check(c->type()) || any;
                if (!any) r.Problem("no component of '" + targetPath + "' has a method '" + l.method + "'");
            }
        });
    }
}

}  // namespace detail
}  // namespace platform
