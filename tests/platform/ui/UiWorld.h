/*
 * Gives the UI tests a small running world and the helpers to drive and observe it. UiWorld sets
 * up a screen, camera and canvas, turns canvas points into pointer input and runs whole frames in
 * a fixed order. Handlers on scene objects write what they receive into one journal, which the
 * tests compare with expected sequences. TestReader fills components from JSON against such a
 * world. The journal is shared by the whole program and emptied by the UiWorld constructor, so a
 * second UiWorld in one test wipes what the first had recorded.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/FieldReader.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFades.h"

namespace uitest {

// A static inside an inline function is one object across all source files that include this
// header, so handlers and tests see the same list.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes every pointer event it gets into the journal as "Object.Event"; keeps the last event data.
class Recorder : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IPointerClickHandler,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
public:
    platform::PointerEventData last;

    void OnPointerDown(const platform::PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(const platform::PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(const platform::PointerEventData& d) override { Note("Click", d); }
    void OnBeginDrag(const platform::PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(const platform::PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(const platform::PointerEventData& d) override { Note("EndDrag", d); }

private:
    void Note(const char* what, const platform::PointerEventData& d) {
        // Kept by value, so a test can still read it after the event has been dispatched.
        last = d;
        Journal().push_back(gameObject().name + "." + what);
    }
};

// Target of bound events set up in scene data.
class Receiver : public platform::Component {
public:
    int calls = 0;
    void Count() { ++calls; }
    void TakeInt(int v) { Journal().push_back(gameObject().name + ".TakeInt " + std::to_string(v)); }
    // A null reference is written as "null", so a test can tell a call without an object from no
    // call at all.
    void TakeObject(platform::Ref<platform::SceneObject> o) {
        Journal().push_back(gameObject().name + ".TakeObject " + (o ? o->name : "null"));
    }
    // Makes the methods available by name, which is how bound events in scene data refer to them.
    static void Describe(platform::TypeBuilder<Receiver>& t) {
        t.Method("Count", &Receiver::Count)
            .Method("TakeInt", &Receiver::TakeInt)
            .Method("TakeObject", &Receiver::TakeObject);
    }
};

// Reads scene-data fields against the objects of one world, recording problems.
class TestReader : public platform::FieldReader {
public:
    explicit TestReader(platform::World& w) : world(w) {}
    void Report(const std::string& jsonPath, std::string_view reason) override {
        problems.push_back(jsonPath + ": " + std::string(reason));
    }
    platform::SceneObject* ResolveObject(std::string_view path) override { return world.FindByPath(path); }
    // Knows a single sprite, "egg" of 120x80. Any other name gives null, as does every clip and
    // font.
    platform::Sprite FindSprite(std::string_view name) override {
        if (name != "egg") return nullptr;
        return std::make_shared<platform::SpriteAsset>(platform::SpriteAsset{"egg", "", 120, 80});
    }
    platform::AudioClip FindClip(std::string_view) override { return nullptr; }
    platform::Font FindFont(std::string_view) override { return nullptr; }

    // Reads `fields` into `c` the way a scene file does.
    void Read(platform::Component& c, const nlohmann::json& fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            // Puts the key on the path for as long as this object lives, so a problem in the field
            // is reported as "/fillMethod: ...".
            Scope scope(*this, it.key());
            const platform::FieldInfo* f = c.type().FindField(it.key());
            // An unknown key is recorded and the remaining fields are still read.
            if (!f)
                Problem("unknown field '" + it.key() + "'");
            else
                f->read(c, *it, *this);
        }
        // Runs what fields have put off, once all of them have been read. Checks on the component
        // belong after Read returns.
        RunDeferred();
    }

    // Held by reference, so the world must outlive the reader.
    platform::World& world;
    std::vector<std::string> problems;
};

// A screen, a world with "Main Camera" at z = -10 and a root "Canvas", input and event routing, and a frame
// in engine order. At 1280x720 one canvas unit is one pixel, so the screen pixel of a canvas point is the
// point plus the screen centre.
struct UiWorld {
    explicit UiWorld(int width = 1280, int height = 720) : screen(width, height) {
        // Each test therefore starts with an empty journal, whatever the one before it left
        // behind.
        Journal().clear();
        camera = &world.CreateObject("Main Camera");
        // The object is told apart by this tag as well as by its name. With its Camera component
        // disabled, raycasts hit nothing.
        camera->tag = "MainCamera";
        camera->transform().localPosition = {0, 0, -10};
        camera->AddComponent<platform::Camera>();
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
    }

    // Declared before the world, so the screen exists before any canvas or camera is created and
    // goes away after them.
    platform::Screen screen;
    platform::World world;
    platform::Input input;
    platform::EventSystem events;
    platform::SceneObject* camera = nullptr;
    platform::SceneObject* canvas = nullptr;

    // Creates an object under the canvas, or under `parent` if one is given; `at` is then relative
    // to that parent. The reference belongs to the world and is no longer valid once the object
    // has been destroyed.
    platform::SceneObject& AddObject(std::string name, platform::Vector2 at,
                                     platform::Vector2 size = {100, 100},
                                     platform::SceneObject* parent = nullptr) {
        platform::SceneObject& o =
            world.CreateObject(std::move(name), &(parent ? parent : canvas)->transform());
        o.transform().SetSizeDelta(size);
        o.transform().SetAnchoredPosition(at);
        return o;
    }
    platform::Image& AddImage(std::string name, platform::Vector2 at, platform::Vector2 size = {100, 100},
                              platform::SceneObject* parent = nullptr) {
        return AddObject(std::move(name), at, size, parent).AddComponent<platform::Image>();
    }
    // Adds half of 1280x720, so it is right for the default size only: (300, 0) becomes (940,
    // 360). Being static, it cannot look at the size a UiWorld was built with.
    static platform::Vector2 ScreenAt(platform::Vector2 canvasPoint) {
        return {canvasPoint.x + 640, canvasPoint.y + 360};
    }

    // The order matters to the tests. Time advances first, so everything below sees this frame's
    // delta. Events are routed before starts and updates, and fades move after updates, so a fade
    // begun in a handler or an update already advances in the same frame. Destroyed objects are
    // flushed last, after the late updates.
    void Frame(float dt = 1.0f / 60) {
        world.time.Advance(dt);
        input.BeginFrame();
        events.Process(input, world);
        world.RunStarts();
        world.RunUpdates();
        world.RunScheduler();
        // Passes both clocks, because each fade follows either scaled or real time.
        platform::UiFades::Update(world, world.time.deltaTime, world.time.unscaledDeltaTime);
        world.RunLateUpdates();
        world.FlushDestroys();
    }
    // Sets the position before the press, since the press is taken at the pointer's current place.
    // It runs one frame, as do MoveTo and Release, so each call is a separate routing step.
    void Press(platform::Vector2 canvasPoint) {
        input.SetPointer(ScreenAt(canvasPoint));
        input.PressPointer();
        Frame();
    }
    void MoveTo(platform::Vector2 canvasPoint) {
        input.SetPointer(ScreenAt(canvasPoint));
        Frame();
    }
    // Lets go wherever the pointer was last put.
    void Release() {
        input.ReleasePointer();
        Frame();
    }
    // Takes two frames. For a press and release within a single frame, use `input` directly and
    // call Frame once.
    void Tap(platform::Vector2 canvasPoint) {
        Press(canvasPoint);
        Release();
    }
};

}  // namespace uitest
