/*
 * Checks how components are filled from JSON and called by method name. ReadFields looks each key
 * up in the component's type and lets the field read its value through a TestReader, which gathers
 * problems instead of stopping; references to objects are settled at the end, when RunDeferred is
 * called. The later tests go through Call, SendMessage and BoundEvent, and use the Probe journal
 * to see which methods were reached and with what argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "platform/core/Log.h"
#include "support/RecordingReader.h"

using namespace platform;
using probe::Journal;
using probe::Probe;

namespace {
// Reads fields against the objects of one world, recording problems.
class TestReader : public support::RecordingReader {
public:
    // The reader keeps a reference to the world, so the world must outlive it; paths are looked up
    // there, inactive objects included.
    explicit TestReader(World& w) : world(w) {}
    SceneObject* ResolveObject(std::string_view path) override { return world.FindByPath(path); }
    Sprite FindSprite(std::string_view name) override {
        // One sprite name is known; any other gives null.
        if (name != "egg") return nullptr;
        return std::make_shared<SpriteAsset>(SpriteAsset{"egg", "", 120, 80});
    }
    World& world;
};

void ReadFields(Component& c, const nlohmann::json& fields, TestReader& r) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // The scope adds the key to the path for as long as this field is read, which is where the
        // "/number" or "/list/1" in a problem comes from.
        FieldReader::Scope scope(r, it.key());
        const FieldInfo* f = c.type().FindField(it.key());
        // An unknown key is reported and the loop goes on, so one bad field does not hide the
        // others.
        if (!f) r.Problem("unknown field '" + it.key() + "'");
        else f->read(c, *it, r);
    }
    // Must come after the loop: object references are looked up here, not while their field is
    // read.
    r.RunDeferred();
}
}  // namespace

class Reflection : public testing::Test, public probe::WorldFixture {};

TEST_F(Reflection, FieldsAreReadFromJsonWithReferencesResolvedAfterwards) {
    SceneObject& a = world.CreateObject("a");
    Probe& p = a.AddComponent<Probe>();
    TestReader r(world);
    ReadFields(p, nlohmann::json::parse(R"({"label": "bowl", "number": 3, "speed": 2.5, "flag": true,
        "other": "Canvas/Bowl", "list": [4, 5, 6],
        "onDone": [{"target": "a", "component": "Probe", "method": "TakeInt", "arg": 9}]})"),
               r);
    // The referenced object is created after the fields were read: references wait for RunDeferred.
    EXPECT_FALSE(p.other);
    // Canvas/Bowl did not exist when ReadFields reached its RunDeferred, so the reference stayed
    // empty and the path was reported.
    EXPECT_THAT(r.problems, testing::ElementsAre("/other: no object at path 'Canvas/Bowl'"));

    SceneObject& canvas = world.CreateObject("Canvas");
    world.CreateObject("Bowl", &canvas.transform());
    // A fresh reader starts with no problems. Only "other" is read this time, so the checks on
    // label, number and the rest show that the values of the first read are left alone.
    TestReader r2(world);
    ReadFields(p, nlohmann::json::parse(R"({"other": "Canvas/Bowl"})"), r2);
    EXPECT_TRUE(r2.problems.empty());
    EXPECT_EQ(p.other->name, "Bowl");
    EXPECT_EQ(p.label, "bowl");
    EXPECT_EQ(p.number, 3);
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_TRUE(p.flag);
    EXPECT_THAT(p.list, testing::ElementsAre(4, 5, 6));
    EXPECT_EQ(p.onDone.PersistentCount(), 1);
    Journal().clear();
    p.onDone.Invoke();
    EXPECT_THAT(Journal(), testing::ElementsAre("a.TakeInt 9"));
}

TEST_F(Reflection, AListenerCanSwitchItsTargetObjectOnAndOff) {
    SceneObject& a = world.CreateObject("a");
    Probe& p = a.AddComponent<Probe>();
    SceneObject& popup = world.CreateObject("Popup");
    TestReader r(world);
    ReadFields(p, nlohmann::json::parse(R"({"onDone": [
        {"target": "Popup", "component": "SceneObject", "method": "SetActive", "arg": false},
        {"target": "Popup", "component": "SceneObject", "method": "Destroy", "arg": true},
        {"target": "Popup", "component": "SceneObject", "method": "SetActive", "arg": 3}]})"),
               r);
    // The paths carry the listener's index: entry 0 is good, entry 1 names a method other than
    // SetActive, and entry 2 gives a number where true or false is needed.
    EXPECT_THAT(r.problems, testing::ElementsAre("/onDone/1: a SceneObject listener can only call SetActive",
                                                 "/onDone/2: SceneObject.SetActive needs \"arg\": true or false"));
    // Keeps just the good listener, so that the invoke tests the switch and nothing else.
    p.onDone.persistent.resize(1);
    p.onDone.Invoke();
    EXPECT_FALSE(popup.activeSelf());
}

TEST_F(Reflection, BadValuesAreReportedWithTheirJsonPath) {
    Probe& p = world.CreateObject("a").AddComponent<Probe>();
    TestReader r(world);
    ReadFields(p, nlohmann::json::parse(R"({"number": "three", "list": [1, "x"], "bogus": 1,
        "onDone": [{"target": "a", "method": "Missing"},
                   {"target": "a", "component": "Probe", "method": "TakeTwo", "arg": 2}]})"),
               r);
    // Compared in any order, because the sequence in which problems turn up is not part of the
    // rule. The first listener names no component, so the method is searched for among all those
    // of 'a'; the second is refused since TakeTwo needs two arguments.
    EXPECT_THAT(r.problems, testing::UnorderedElementsAre(
                                "/number: expected integer, found string \"three\"",
                                "/list/1: expected integer, found string \"x\"", "/bogus: unknown field 'bogus'",
                                "/onDone/0: no component of 'a' has a method 'Missing'",
                                "/onDone/1: method 'TakeTwo' takes two arguments, a listener passes one"));
}

TEST_F(Reflection, CallsByNameConvertArgumentsOrLog) {
    SceneObject& a = world.CreateObject("a");
    Probe& p = a.AddComponent<Probe>();
    SceneObject& b = world.CreateObject("b");
    LogCapture log;
    Journal().clear();
    struct Case {
        const char* method;
        Value arg;
        const char* expected;  // journal entry, or nullptr when the call must be refused
    };
    // Conversion is narrow: the int 2 becomes a float, which to_string prints as 2.000000, but the
    // string "4" is not parsed into an int.
    const Case cases[] = {
        {"Ping", {}, "a.Ping"},
        {"TakeInt", 4, "a.TakeInt 4"},
        {"TakeFloat", 2, "a.TakeFloat 2.000000"},  // ints widen to floats
        {"TakeString", std::string("hi"), "a.TakeString hi"},
        {"TakeObject", Ref<SceneObject>(b), "a.TakeObject b"},
        {"TakeInt", std::string("4"), nullptr},
        {"Unknown", {}, nullptr},
    };
    for (const Case& c : cases) {
        Journal().clear();
        log.Clear();
        const bool ok = p.Call(c.method, c.arg);
        if (c.expected) {
            EXPECT_TRUE(ok) << c.method;
            EXPECT_THAT(Journal(), testing::ElementsAre(c.expected));
        } else {
            // A refused call must give false, leave the component untouched and write exactly one
            // log line.
            EXPECT_FALSE(ok) << c.method;
            EXPECT_TRUE(Journal().empty());
            EXPECT_EQ(log.Lines().size(), 1u) << c.method;
        }
    }
}

TEST_F(Reflection, SendMessageReachesEveryComponentWithTheMethod) {
    SceneObject& a = world.CreateObject("a");
    a.AddComponent<Probe>();
    a.AddComponent<Probe>();
    Journal().clear();
    a.SendMessage("TakeInt", 2);
    EXPECT_THAT(Journal(), testing::ElementsAre("a.TakeInt 2", "a.TakeInt 2"));
    LogCapture log;
    a.SendMessage("Fail");
    // Two lines mean that the first probe's exception was caught on its own and did not keep the
    // message from the second.
    EXPECT_EQ(log.Count("Exception in 'a' Probe.Fail: failed on purpose"), 2);
}

TEST_F(Reflection, BoundEventCallsPersistentThenRuntimeListenersAndSurvivesRemovalDuringInvoke) {
    SceneObject& a = world.CreateObject("a");
    Probe& p = a.AddComponent<Probe>();
    BoundEvent<int> e;
    // The last member says whether the stored argument is used: with false the probe gets the
    // event's 3, with true the stored 5. The empty component name in the next entry leaves the
    // choice to the method's name.
    e.persistent.push_back({a, "Probe", "TakeInt", {}, false});  // takes the event's argument
    e.persistent.push_back({a, "", "TakeInt", 5, true});         // static argument wins
    std::vector<int> seen;
    int second = 0;
    // second is captured by reference because its number is known only once the other listener has
    // been added.
    e.AddListener([&](int v) {
        seen.push_back(v);
        e.RemoveListener(second);  // removing a later listener during the call
    });
    second = e.AddListener([&](int v) { seen.push_back(-v); });
    Journal().clear();
    // The removed listener is still called in this round, giving 3 and then -3; the removal shows
    // from the next round on.
    e.Invoke(3);
    EXPECT_THAT(Journal(), testing::ElementsAre("a.TakeInt 3", "a.TakeInt 5"));
    EXPECT_EQ(e.PersistentCount(), 2);
    // Here the first listener asks to remove a number already gone, which must do no harm. Only 4
    // is added, so seen ends as 3, -3, 4.
    e.Invoke(4);
    EXPECT_THAT(seen, testing::ElementsAre(3, -3, 4));
    (void)p;
}
