#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Raised by `->` on a reference whose target is gone (or was never set).
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

struct ObjectId {
    std::uint32_t index = 0;  // 0 is "no object"
    std::uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

// Slot table behind every Ref: a destroyed object's slot bumps its generation, so old handles miss.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    // `what`, its pieces joined, says what the object was ("object 'Bowl'"), for the error of a reference
    // that outlived it. It is written into the slot's own text, which a reused slot already has room for:
    // unloading a scene allocates nothing for it.
    static void Unregister(ObjectId id, std::initializer_list<std::string_view> what);
    static Object* Resolve(ObjectId id);
    // What the object was when it was destroyed, for error messages.
    static std::string DeadName(ObjectId id);
};

// Base of scene objects and components: anything a Ref can point at.
class Object {
public:
    Object() : id_(ObjectTable::Register(this)) {}
    Object(const Object&) : id_(ObjectTable::Register(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId id() const { return id_; }
    virtual std::string_view DisplayName() const = 0;

private:
    ObjectId id_;
};

// A weak, generation-checked handle. Tests false once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    Ref(T& target) : id_(static_cast<const Object&>(target).id()) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(ObjectTable::Resolve(id_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    ObjectId id() const { return id_; }
    static Ref FromId(ObjectId id) { Ref r; r.id_ = id; return r; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T& Checked() const {
        T* target = get();
        if (!target) {
            if (id_.index == 0) throw MissingReference("The reference is not set");
            throw MissingReference("The " + ObjectTable::DeadName(id_) + " has been destroyed but is still being accessed");
        }
        return *target;
    }

    ObjectId id_;
};

}  // namespace platform
