#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Value.h"

namespace platform {

class Component;
class FieldReader;
template <class T>
class TypeBuilder;
class RefRemap;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
    // Points references into a cloned hierarchy at the clone's own objects.
    std::function<void(Component&, const RefRemap&)> remap;
    // The value as a script writes it (numbers, true/false, text, an object's path or "none", an asset's
    // name, lists in brackets); nullopt for a type that has no such form.
    std::function<std::optional<std::string>(const Component&)> show;
};

enum class ArgKind { None, Int, Float, Bool, String, Object };

struct MethodInfo {
    std::string name;
    // The kind of the first argument; `arity` says how many the method takes (0 to 2).
    ArgKind arg = ArgKind::None;
    int arity = 0;
    // Converts the arguments as the method needs; false when they cannot be converted (an argument the
    // method does not take cannot be).
    std::function<bool(Component&, const Value&, const Value&)> call;
};

// Reflection data of one component type: how to create and clone it, its scene-data fields and the
// methods that can be called by name. Filled once by the type's static Describe.
class TypeInfo {
public:
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;

    template <class T>
    static const TypeInfo& Of();
    // Registered types by name, for scene files.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<std::string> RegisteredNames();

private:
    template <class T>
    friend class TypeBuilder;
    static void Register(const TypeInfo& info, std::type_index type);
};

}  // namespace platform

#include "platform/core/TypeBuilder.h"

namespace platform {

template <class T>
const TypeInfo& TypeInfo::Of() {
    static const TypeInfo& info = TypeBuilder<T>::Build();
    return info;
}

}  // namespace platform
