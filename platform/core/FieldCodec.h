#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class SceneObject;
template <class S>
class StructBuilder;

// How one field type is read from scene JSON and how its references follow a clone. Specialise for new
// field types; structs get it by declaring `static void Describe(StructBuilder<S>&)`.
template <class T, class = void>
struct FieldCodec;

template <class T>
void ReadField(const nlohmann::json& j, T& out, FieldReader& r) {
    FieldCodec<T>::Read(j, out, r);
}
template <class T>
void RemapField(T& value, const RefRemap& remap) {
    if constexpr (requires { FieldCodec<T>::Remap(value, remap); }) FieldCodec<T>::Remap(value, remap);
}

namespace detail {
const char* JsonTypeName(const nlohmann::json& j);
void WrongType(FieldReader& r, std::string_view expected, const nlohmann::json& j);
SceneObject* ResolveObjectRef(const nlohmann::json& j, FieldReader& r);
using ObjectCast = Object* (*)(Object*);
// The first component of the object that `cast` accepts.
Object* ComponentOn(SceneObject& object, ObjectCast cast);
template <class T>
Object* CastTo(Object* o) {
    return dynamic_cast<T*>(o);
}
bool ReadFloats(const nlohmann::json& j, float* out, int count, FieldReader& r, std::string_view what);
// An integer that fits an int; anything wider is reported, never cut down to its low bits.
bool ReadInt(const nlohmann::json& j, int& out, FieldReader& r);
// A number that fits a float; a larger one is reported rather than read as infinity.
bool ReadFloat(const nlohmann::json& j, float& out, FieldReader& r);
}  // namespace detail

template <>
struct FieldCodec<int> {
    static void Read(const nlohmann::json& j, int& out, FieldReader& r) {
        if (j.is_number_integer()) detail::ReadInt(j, out, r);
        else if (j.is_boolean()) out = j.get<bool>() ? 1 : 0;
        else detail::WrongType(r, "integer", j);
    }
};

template <>
struct FieldCodec<float> {
    static void Read(const nlohmann::json& j, float& out, FieldReader& r) {
        if (j.is_number()) detail::ReadFloat(j, out, r);
        else detail::WrongType(r, "number", j);
    }
};

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& out, FieldReader& r) {
        if (j.is_boolean()) out = j.get<bool>();
        else if (j.is_number_unsigned()) out = j.get<std::uint64_t>() != 0;
        else if (j.is_number_integer()) out = j.get<std::int64_t>() != 0;
        else detail::WrongType(r, "boolean", j);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& out, FieldReader& r) {
        if (j.is_string()) out = j.get<std::string>();
        else detail::WrongType(r, "string", j);
    }
};

// Vectors are [x, y(, z)] or {"x":..,"y":..}.
template <>
struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& out, FieldReader& r) {
        float v[2] = {out.x, out.y};
        if (detail::ReadFloats(j, v, 2, r, "vector [x, y]")) out = {v[0], v[1]};
    }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& out, FieldReader& r) {
        float v[3] = {out.x, out.y, out.z};
        if (detail::ReadFloats(j, v, 3, r, "vector [x, y, z]")) out = {v[0], v[1], v[2]};
    }
};

// Colours are [r, g, b(, a)] in 0..1 or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& out, FieldReader& r);
};

template <>
struct FieldCodec<Sprite> {
    static void Read(const nlohmann::json& j, Sprite& out, FieldReader& r);
};
template <>
struct FieldCodec<AudioClip> {
    static void Read(const nlohmann::json& j, AudioClip& out, FieldReader& r);
};
template <>
struct FieldCodec<Font> {
    static void Read(const nlohmann::json& j, Font& out, FieldReader& r);
};

// Object references are paths ("Canvas/Table/Egg") or null; a component reference names the object that
// carries the component. The path is looked up once every object exists (FieldReader::Defer), in the JSON
// where it stands.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& out, FieldReader& r) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            detail::WrongType(r, "object path", j);
            return;
        }
        r.Defer([&out, &r, &j] {
            SceneObject* object = detail::ResolveObjectRef(j, r);
            if (!object) return;
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = object;
            } else {
                Object* c = detail::ComponentOn(*object, &detail::CastTo<T>);
                if (!c) r.Problem("object '" + j.get<std::string>() + "' has no component of the required type");
                else out = dynamic_cast<T*>(c);
            }
        });
    }
    static void Remap(Ref<T>& ref, const RefRemap& remap) { ref = Ref<T>::FromId(remap.Map(ref.id())); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& out, FieldReader& r) {
        if (!j.is_array()) {
            detail::WrongType(r, "array", j);
            return;
        }
        out.assign(j.size(), T{});
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldReader::Scope scope(r, i);
            ReadField(j[i], out[i], r);
        }
    }
    static void Remap(std::vector<T>& values, const RefRemap& remap) {
        for (auto& v : values) RemapField(v, remap);
    }
};

// Enums are read as their integer value.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, E& out, FieldReader& r) {
        int value = 0;
        if (!j.is_number_integer()) detail::WrongType(r, "integer (enumeration value)", j);
        else if (detail::ReadInt(j, value, r)) out = static_cast<E>(value);
    }
};

// Plain structs in scene data (an item set, a sound entry) describe their fields once.
template <class S>
class StructBuilder {
public:
    template <class F>
    StructBuilder& Field(std::string name, F S::*member) {
        entries_.push_back({std::move(name),
                            [member](S& s, const nlohmann::json& j, FieldReader& r) { ReadField(j, s.*member, r); },
                            [member](S& s, const RefRemap& m) { RemapField(s.*member, m); }});
        return *this;
    }

    static const StructBuilder& Get() {
        static const StructBuilder built = [] {
            StructBuilder b;
            S::Describe(b);
            return b;
        }();
        return built;
    }

    void Read(const nlohmann::json& j, S& out, FieldReader& r) const {
        for (auto it = j.begin(); it != j.end(); ++it) {
            FieldReader::Scope scope(r, it.key());
            const Entry* e = Find(it.key());
            if (!e) r.Problem("unknown field '" + it.key() + "'");
            else e->read(out, *it, r);
        }
    }
    void Remap(S& s, const RefRemap& m) const {
        for (const Entry& e : entries_) e.remap(s, m);
    }

private:
    struct Entry {
        std::string name;
        std::function<void(S&, const nlohmann::json&, FieldReader&)> read;
        std::function<void(S&, const RefRemap&)> remap;
    };
    const Entry* Find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    std::vector<Entry> entries_;
};

template <class S>
struct FieldCodec<S, std::enable_if_t<std::is_class_v<S> && requires(StructBuilder<S>& b) { S::Describe(b); }>> {
    static void Read(const nlohmann::json& j, S& out, FieldReader& r) {
        if (!j.is_object()) detail::WrongType(r, "object", j);
        else StructBuilder<S>::Get().Read(j, out, r);
    }
    static void Remap(S& s, const RefRemap& m) { StructBuilder<S>::Get().Remap(s, m); }
};

}  // namespace platform
