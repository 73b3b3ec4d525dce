/*
 * Keeps two lookup tables that find a component type by class name or by std::type_index, with
 * helpers that turn numbers, references and type names into text. Register fills both tables with
 * pointers to one TypeInfo, which therefore has to outlive the lookups. An unregistered type gives
 * nullptr, as does a field or method name its TypeInfo lacks.
 */
#include "platform/core/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Looked up by a string_view without making a string of it: a scene load finds a type for every component.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Registry {
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& TheRegistry() {
    // Built on first use, so types may register while other static objects are still being
    // constructed.
    static Registry r;
    return r;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    // The result points into the vector and goes stale if fields grows.
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    auto& r = TheRegistry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeInfo::Find(std::type_index type) {
    auto& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<std::string> TypeInfo::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, info] : TheRegistry().byName) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void TypeInfo::Register(const TypeInfo& info, std::type_index type) {
    auto& r = TheRegistry();
    // The key is a copy of info.name, which must be set by now; registering a name again replaces
    // the earlier entry.
    r.byName[info.name] = &info;
    r.byType[type] = &info;
}

namespace detail {

std::string ReferencePath(const Object* target) {
    // A null target fails both casts and ends as "none".
    if (const auto* o = dynamic_cast<const SceneObject*>(target)) return o->Path();
    if (const auto* c = dynamic_cast<const Component*>(target)) return c->gameObject().Path();
    return "none";
}

std::string NumberText(double v) {
    std::ostringstream out;
    // Default stream precision gives six significant digits: 3.0 becomes "3" and 1234567 becomes
    // "1.23457e+06".
    out << v;
    return out.str();
}

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence the std::free deleter; on failure the raw name
    // is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Scene files name types by their class name alone.
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

Object* ComponentFromValue(const Value& v, ObjectCast cast) {
    auto* ref = std::get_if<Ref<SceneObject>>(&v);
    // Null both for another kind of value and for an empty reference.
    if (!ref || !*ref) return nullptr;
    return ComponentOn(**ref, cast);
}

Object* ComponentOn(SceneObject& object, ObjectCast cast) {
    for (const auto& c : object.components())
        if (Object* o = cast(c.get())) return o;
    return nullptr;
}

}  // namespace detail
}  // namespace platform
