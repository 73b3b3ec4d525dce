#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/BoundEvent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/SceneManager.h"

// Component types for scene-file tests: one with a field of every kind a scene file can set, a marker, and a
// probe that records what it saw when it woke.
namespace platform::scene_test {

enum class Mood { Calm = 0, Happy = 1, Grumpy = 2 };

struct ItemSet {
    std::string label;
    std::vector<Ref<SceneObject>> items;
    static void Describe(StructBuilder<ItemSet>& s) {
        s.Field("label", &ItemSet::label).Field("items", &ItemSet::items);
    }
};

class Marker : public Component {};

// Lifecycle events of every probe, in order: "Awake Chef other=Egg", "OnEnable Chef", "Ping Chef 3".
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Probe : public Component {
public:
    Ref<SceneObject> other;
    std::string label;

    void Awake() override {
        Events().push_back("Awake " + gameObject().name + " other=" + (other ? other->name : "none"));
    }
    void OnEnable() override { Events().push_back("OnEnable " + gameObject().name); }
    void OnDestroy() override { Events().push_back("OnDestroy " + gameObject().name); }
    void Ping(int n) { Events().push_back("Ping " + gameObject().name + " " + std::to_string(n)); }

    static void Describe(TypeBuilder<Probe>& t) {
        t.Field("other", &Probe::other).Field("label", &Probe::label).Method("Ping", &Probe::Ping);
    }
};

// Survives scene loads, the way the game's audio player does.
class Keeper : public Component {
public:
    void Awake() override { world().DontDestroyOnLoad(gameObject()); }
};

// Asks for the next scene as soon as it wakes.
class Chain : public Component {
public:
    std::string next;
    std::shared_ptr<AsyncOperation> operation;

    void Awake() override { operation = SceneManager::Current()->LoadSceneAsync(next); }
    static void Describe(TypeBuilder<Chain>& t) { t.Field("next", &Chain::next); }
};

class Kitchen : public Component {
public:
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string levelName;
    Vector2 offset;
    Vector3 target;
    Color tint;
    Color shade;
    Sprite sprite;
    AudioClip clip;
    Font font;
    Ref<SceneObject> bowl;
    Ref<Marker> marker;
    std::vector<int> order;
    std::vector<Ref<SceneObject>> items;
    ItemSet set;
    Mood mood = Mood::Calm;
    BoundEvent<> onDone;

    static void Describe(TypeBuilder<Kitchen>& t) {
        t.Field("count", &Kitchen::count)
            .Field("speed", &Kitchen::speed)
            .Field("on", &Kitchen::on)
            .Field("levelName", &Kitchen::levelName)
            .Field("offset", &Kitchen::offset)
            .Field("target", &Kitchen::target)
            .Field("tint", &Kitchen::tint)
            .Field("shade", &Kitchen::shade)
            .Field("sprite", &Kitchen::sprite)
            .Field("clip", &Kitchen::clip)
            .Field("font", &Kitchen::font)
            .Field("bowl", &Kitchen::bowl)
            .Field("marker", &Kitchen::marker)
            .Field("order", &Kitchen::order)
            .Field("items", &Kitchen::items)
            .Field("set", &Kitchen::set)
            .Field("mood", &Kitchen::mood)
            .Field("onDone", &Kitchen::onDone);
    }
};

inline void RegisterTypes() {
    TypeInfo::Of<Marker>();
    TypeInfo::Of<Probe>();
    TypeInfo::Of<Kitchen>();
    TypeInfo::Of<Keeper>();
    TypeInfo::Of<Chain>();
}

inline std::filesystem::path Fixtures() {
    const char* root = std::getenv("KITCHEN_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/platform/scene/fixtures";
}

// A world with a scene manager over the fixture content, which knows the assets the fixtures name.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        RegisterTypes();
        Events().clear();
        assets.AddSprite("egg", 120, 150);
        assets.AddClip("ding", 0.25f);
        assets.AddFont("comic", "/fonts/comic.ttf");
    }

    World world;
    AssetDatabase assets{std::vector<AssetDatabase::SystemFont>{}};
    SceneManager scenes{world, Fixtures() / "content", assets};
};

}  // namespace platform::scene_test
