/*
 * Turns a component class into a TypeInfo through which its members can be read, remapped, printed
 * and called by name. Build fills the static TypeInfo of T, adds creation and copying where T
 * allows them, lets T::Describe add entries through Field, Method and Inherit, and registers the
 * result. The entries are lambdas that take a plain Component& and cast it to T without a check,
 * so they may only be given a T or a type derived from it. Arguments arrive as Values, which
 * ConvertArg turns into the parameter types.
 */
#pragma once

#include <optional>
#include <tuple>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/TypeInfo.h"

namespace platform {

class SceneObject;

namespace detail {
std::string ShortTypeName(const std::type_info& type);
// The path of a referenced scene object, or of a referenced component's object; "none" when it is gone.
std::string ReferencePath(const Object* target);
std::string NumberText(double v);

// Gives a field's value as text, with the form chosen at compile time, or nullopt for a type that
// has none. The order of the tests matters: bool is also integral and would print as a number, and
// std::string also has begin, end and value_type and would print as a list.
template <class F>
std::optional<std::string> FieldText(const F& v) {
    if constexpr (std::is_same_v<F, bool>) {
        return std::string(v ? "true" : "false");
    } else if constexpr (std::is_integral_v<F>) {
        return std::to_string(v);
    } else if constexpr (std::is_floating_point_v<F>) {
        return NumberText(v);
    } else if constexpr (std::is_enum_v<F>) {
        return std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_same_v<F, std::string>) {
        return v;
    } else if constexpr (requires { v.id(); v.get(); }) {
        // Tested before v->name, so a reference type that offers both prints as a path.
        return ReferencePath(v.get());
    } else if constexpr (requires { v->name; }) {
        return v ? v->name : std::string("none");
    } else if constexpr (requires { v.begin(); v.end(); typename F::value_type; }) {
        std::string out = "[";
        // Items 1, 2 and 3 give "[1, 2, 3]" and an empty container gives "[]". One item without a
        // text form leaves the whole container without one.
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::optional<std::string> item = FieldText(*it);
            if (!item) return std::nullopt;
            out += (it == v.begin() ? "" : ", ") + *item;
        }
        return out + "]";
    } else {
        return std::nullopt;
    }
}
Object* ComponentFromValue(const Value& v, ObjectCast cast);

// Types not listed count as Object; ConvertArg then rejects, at compile time, those that are not
// references.
template <class A>
constexpr ArgKind ArgKindOf() {
    if constexpr (std::is_same_v<A, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<A, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<A, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>) return ArgKind::String;
    else return ArgKind::Object;
}

// Converts a call argument to what the method takes; nullopt when it cannot.
template <class A>
std::optional<A> ConvertArg(const Value& v) {
    if constexpr (std::is_same_v<A, int>) {
        // Numbers convert one way: an int 3 reaches a float parameter as 3.0, but a float is
        // refused for an int parameter. Bool and int convert both ways, with any int other than 0
        // becoming true.
        if (auto* i = std::get_if<int>(&v)) return *i;
        if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    } else if constexpr (std::is_same_v<A, float>) {
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<A, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
    } else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>) {
        // A string_view result points into v, so v must live until the method has returned.
        if (auto* s = std::get_if<std::string>(&v)) return A(*s);
    } else if constexpr (std::is_same_v<A, Ref<SceneObject>>) {
        if (auto* o = std::get_if<Ref<SceneObject>>(&v)) return *o;
        // A missing argument becomes an empty reference, here and for component references below.
        // For numbers, bools and strings it gives nullopt, and the call is refused.
        if (std::holds_alternative<std::monostate>(v)) return Ref<SceneObject>{};
    } else {
        static_assert(requires { typename A::element_type; }, "methods called by name take int, float, bool, "
                                                              "a string or an object/component reference");
        if (std::holds_alternative<std::monostate>(v)) return A{};
        using C = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<A>().get())>>;
        // The cast to C goes along with the value, so the lookup can be made for the wanted type.
        // A null result falls through to nullopt.
        if (Object* c = ComponentFromValue(v, &CastTo<C>)) return A(dynamic_cast<C*>(c));
    }
    return std::nullopt;
}
}  // namespace detail

// Filled by a component type's `static void Describe(TypeBuilder<T>&)`:
//   t.Field("levelName", &MixingManager::levelName).Method("InitLevel", &MixingManager::InitLevel);
// A type that extends a described component calls t.Inherit<Base>() first.
template <class T>
class TypeBuilder {
public:
    // C may be a base of T, because a pointer to an inherited member has the type of the class
    // that declares it.
    template <class C, class F>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, F C::*member) {
        // The lambdas hold the member pointer and not an address, so one entry serves every
        // instance of T.
        info_.fields.push_back(
            {std::move(name),
             [member](Component& c, const nlohmann::json& j, FieldReader& r) { ReadField(j, static_cast<T&>(c).*member, r); },
             [member](Component& c, const RefRemap& m) { RemapField(static_cast<T&>(c).*member, m); },
             [member](const Component& c) { return detail::FieldText(static_cast<const T&>(c).*member); }});
        return *this;
    }

    // Wraps the method so that it can be called on a T; whatever it returns is dropped.
    template <class C, class R, class... A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*fn)(A...)) {
        AddMethod<A...>(std::move(name), [fn](T& t, auto&&... a) { (t.*fn)(std::forward<decltype(a)>(a)...); });
        return *this;
    }
    // A pointer to a const method is a different type that the overload above does not match.
    template <class C, class R, class... A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(std::string name, R (C::*fn)(A...) const) {
        AddMethod<A...>(std::move(name), [fn](T& t, auto&&... a) { (t.*fn)(std::forward<decltype(a)>(a)...); });
        return *this;
    }

    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Inherit() {
        // Copies the base's finished entries, whose casts to B also hold for a T. They are
        // appended without comparing names, so this has to come before Method: only entries
        // already present can be replaced by an override.
        const TypeInfo& base = TypeInfo::Of<B>();
        info_.fields.insert(info_.fields.end(), base.fields.begin(), base.fields.end());
        info_.methods.insert(info_.methods.end(), base.methods.begin(), base.methods.end());
        return *this;
    }

    // Meant to run once per type. The TypeInfo is static, so pointers to it stay valid after the
    // return, but the fields are appended without clearing, and a second run would list them
    // twice.
    static const TypeInfo& Build() {
        static TypeInfo info;
        info.name = detail::ShortTypeName(typeid(T));
        // An abstract type, or one without a default constructor, gets no create function; clone
        // depends on the copy constructor in the same way.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
            info.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
        TypeBuilder builder(info);
        // Describe is optional: a type without one is still registered, with a name but no fields
        // or methods of its own. One inherited from a base takes a TypeBuilder of that base and
        // does not match here.
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
        TypeInfo::Register(info, typeid(T));
        return info;
    }

private:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The caller names the parameter types A, and Invoke is deduced. The resulting call returns
    // false, without invoking the method, when the arguments do not fit; SendMessage logs that
    // case.
    template <class... A, class Invoke>
    void AddMethod(std::string name, Invoke invoke) {
        static_assert(sizeof...(A) <= 2, "methods called by name take up to two arguments");
        MethodInfo m;
        m.name = std::move(name);
        m.arity = static_cast<int>(sizeof...(A));
        if constexpr (sizeof...(A) == 0) {
            m.arg = ArgKind::None;
            // As before two-argument calls: an argument given to a method without one is not used.
            m.call = [invoke](Component& c, const Value&, const Value& second) {
                // A second argument is refused, unlike a first one, which is ignored.
                if (!std::holds_alternative<std::monostate>(second)) return false;
                invoke(static_cast<T&>(c));
                return true;
            };
        } else if constexpr (sizeof...(A) == 1) {
            using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
            m.arg = detail::ArgKindOf<Arg>();
            m.call = [invoke](Component& c, const Value& first, const Value& second) {
                std::optional<Arg> a = detail::ConvertArg<Arg>(first);
                if (!a || !std::holds_alternative<std::monostate>(second)) return false;
                // The converted value lives in the local optional, so a const reference parameter
                // stays valid for the whole call.
                invoke(static_cast<T&>(c), *a);
                return true;
            };
        } else {
            using Arg0 = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
            using Arg1 = std::remove_cvref_t<std::tuple_element_t<1, std::tuple<A...>>>;
            // Only the first parameter's kind is recorded; arity tells that there is a second.
            m.arg = detail::ArgKindOf<Arg0>();
            m.call = [invoke](Component& c, const Value& first, const Value& second) {
                // Both are converted before the check, so the method runs with two fitting
                // arguments or not at all.
                std::optional<Arg0> a = detail::ConvertArg<Arg0>(first);
                std::optional<Arg1> b = detail::ConvertArg<Arg1>(second);
                if (!a || !b) return false;
                invoke(static_cast<T&>(c), *a, *b);
                return true;
            };
        }
        // A later registration of the same name (a derived type's override) wins.
        for (auto& existing : info_.methods) {
            if (existing.name == m.name) {
                // Replaced in place, so the override keeps the position of the base's entry and
                // the name stays single.
                existing = std::move(m);
                return;
            }
        }
        info_.methods.push_back(std::move(m));
    }

    TypeInfo& info_;
};

}  // namespace platform
