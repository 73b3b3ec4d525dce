/*
 * Gives the core tests a component that writes down what is called on it, and a world to run it
 * in. A lifecycle call or a call by name goes through Note into one journal shared by all probes,
 * so the order across objects can be compared as a plain list. WorldFixture empties that journal
 * for each test and steps the world by hand.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/BoundEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace probe {

// Records every lifecycle call and call by name it receives, into one shared journal.
inline std::vector<std::string>& Journal() {
    // One vector serves the whole test program and outlives each test, hence the clearing in
    // WorldFixture.
    static std::vector<std::string> j;
    return j;
}

class Probe : public platform::Component {
public:
    std::string label = "p";
    int number = 0;
    float speed = 0;
    bool flag = false;
    platform::Ref<platform::SceneObject> other;
    std::vector<int> list;
    platform::BoundEvent<> onDone;
    bool throwInUpdate = false;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Noted before the throw, so the journal shows the Update even when it fails.
        Note("Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    void TakeInt(int v) { Note("TakeInt " + std::to_string(v)); }
    void TakeFloat(float v) { Note("TakeFloat " + std::to_string(v)); }
    void TakeString(const std::string& s) { Note("TakeString " + s); }
    void TakeObject(platform::Ref<platform::SceneObject> o) { Note("TakeObject " + (o ? o->name : "null")); }
    void TakeTwo(int a, float b) { Note("TakeTwo " + std::to_string(a) + " " + std::to_string(b)); }
    void Fail() { throw std::runtime_error("failed on purpose"); }

    // Only what is listed here can be reached by name. throwInUpdate is left out, so tests set it
    // directly in C++.
    static void Describe(platform::TypeBuilder<Probe>& t) {
        t.Field("label", &Probe::label)
            .Field("number", &Probe::number)
            .Field("speed", &Probe::speed)
            .Field("flag", &Probe::flag)
            .Field("other", &Probe::other)
            .Field("list", &Probe::list)
            .Field("onDone", &Probe::onDone)
            .Method("Ping", &Probe::Ping)
            .Method("TakeInt", &Probe::TakeInt)
            .Method("TakeFloat", &Probe::TakeFloat)
            .Method("TakeString", &Probe::TakeString)
            .Method("TakeObject", &Probe::TakeObject)
            .Method("TakeTwo", &Probe::TakeTwo)
            .Method("Fail", &Probe::Fail);
    }

    // Entries carry the object's name, not the label, so two probes on one object write identical
    // lines.
    void Note(const std::string& what) { Journal().push_back(gameObject().name + "." + what); }
};

// Clears the journal and stands up a world for one test.
struct WorldFixture {
    WorldFixture() { Journal().clear(); }
    platform::World world;
    // Starts come before updates, and destroys come last, so an object destroyed during the frame
    // stays until its end.
    void Frame(float dt = 1.0f / 60) {
        world.time.Advance(dt);
        world.RunStarts();
        world.RunUpdates();
        world.RunScheduler();
        world.RunLateUpdates();
        world.FlushDestroys();
    }
};

}  // namespace probe
