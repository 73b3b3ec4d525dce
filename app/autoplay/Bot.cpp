/*
 * Turns a skill's decisions into gestures on the test driver and keeps the run's counts and log. A
 * skill calls Acted, makes its gesture and ends with AfterAction, which lets the game run on and
 * takes a picture. NoteScene restarts the count of actions within a scene, and Shot puts the
 * scene's number in front of each file name.
 */
#include "app/autoplay/Bot.h"

#include <cstdio>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Screenshotter.h"
#include "platform/ui/Camera.h"

using namespace platform;

namespace {
constexpr float kAfterAction = 0.5f;  // a child looks at what happened before doing the next thing
constexpr int kGuideFrames = 600;     // a tap's guided move is over well within ten seconds
}

Bot::Bot(Engine& e, std::ostream& o, int d, bool t, std::optional<std::filesystem::path> shotsDir, bool render)
    : engine(e), driver(e), out(o), dish(d), taps(t), shotsDir_(std::move(shotsDir)) {
    // One renderer for both, so a picture reuses the rasters the frames made.
    if (shotsDir_ || render) shooter_ = std::make_unique<sdl::Screenshotter>();
}

Bot::~Bot() = default;

void Bot::Acted(const std::string& what) {
    ++actions_;
    out << "  " << what << '\n';
}

void Bot::Drag(Vector2 from, Vector2 to) {
    ++drags_;
    driver.Drag(from, to);
}

void Bot::Swipe(Vector2 from, Vector2 direction) {
    ++drags_;
    driver.Swipe(from, direction);
}

void Bot::Circle(Vector2 centre, float turns, float radius) {
    ++drags_;
    driver.Circle(centre, turns, radius);
}

// Runs frames while the input says the pointer is guided, 600 at the most, so a guide that does
// not end cannot hang the run. It calls AfterAction itself, so the caller must not.
void Bot::TapAndWait(Vector2 point) {
    driver.Tap(point);
    for (int frame = 0; engine.input.pointerGuided() && frame < kGuideFrames; ++frame) driver.Frame();
    AfterAction();
}

void Bot::AfterAction() {
    driver.Advance(kAfterAction);
    ++sceneActions_;
    Shot(scene_ + "_" + std::to_string(sceneActions_));
}

bool Bot::NoteScene() {
    const std::string name = engine.scenes.GetActiveScene().name;
    if (name == scene_) return false;
    scene_ = name;
    ++scenes_;
    sceneActions_ = 0;
    char line[120];
    std::snprintf(line, sizeof line, "scene %d: %s at %.1f s", scenes_, name.c_str(), engine.world.time.unscaledTime);
    out << line << '\n';
    return true;
}

void Bot::Shot(const std::string& name) {
    // A bot made with render alone has a shooter_ but no folder, so it draws and saves nothing.
    if (!shooter_ || !shotsDir_) return;
    char file[80];
    // The second action in the third scene, X, gives 03_X_2. A longer name is cut at 79
    // characters.
    std::snprintf(file, sizeof file, "%02d_%s", scenes_, name.c_str());
    if (const std::string error = shooter_->SaveShot(engine, *shotsDir_, file); !error.empty())
        out << "  shot " << file << ": " << error << '\n';
}

bool Bot::CoverUp() const {
    const SceneObject* cover = engine.world.FindByPath("LoadingScreen/Cover");
    return cover && cover->activeInHierarchy();
}

// Empty while there is no main camera, so callers test the point before pressing there.
std::optional<Vector2> Bot::Screen(Vector3 world) const {
    const Camera* camera = Camera::main(engine.world);
    if (!camera) return std::nullopt;
    const Vector3 p = camera->WorldToScreenPoint(world);
    return Vector2{p.x, p.y};
}

std::optional<Vector2> Bot::Screen(const SceneObject& object) const { return driver.ScreenPointOf(object); }
