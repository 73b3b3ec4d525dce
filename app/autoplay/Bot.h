#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/core/Math.h"
#include "platform/headless/TestDriver.h"

namespace platform {
class Engine;
class SceneObject;
namespace sdl {
class Screenshotter;
}
}  // namespace platform

// What every skill of the autoplay bot works with: the running game, a finger on its screen, the dish it
// is cooking and the log. A skill that did something calls Acted, does it, then AfterAction.
class Bot {
public:
    // With `shotsDir` it saves a picture after each action; with `render` every frame is drawn too.
    Bot(platform::Engine& engine, std::ostream& out, int dish, bool taps,
        std::optional<std::filesystem::path> shotsDir, bool render = false);
    ~Bot();

    platform::Engine& engine;
    platform::TestDriver driver;
    std::ostream& out;
    int dish;  // the recipe index the bot chooses in the book (one after the other with --dish all)
    // Plays as a child who cannot drag yet: every drag, swipe and page turn is a tap (tap instead of drag).
    const bool taps;

    const std::string& scene() const { return scene_; }
    int scenes() const { return scenes_; }
    int actions() const { return actions_; }
    int drags() const { return drags_; }

    // The finger's gestures that move while down, counted (with --taps there are none).
    void Drag(platform::Vector2 from, platform::Vector2 to);
    void Swipe(platform::Vector2 from, platform::Vector2 direction);
    void Circle(platform::Vector2 centre, float turns, float radius);
    void CountDrag() { ++drags_; }
    // A tap on an item that carries it along its drag path: waits until the guided move is over.
    void TapAndWait(platform::Vector2 point);

    // Counts an action and writes its line (indented under the scene's line).
    void Acted(const std::string& what);
    // Lets what the action started show, then takes its picture when asked for pictures.
    void AfterAction();
    // Answers true when the active scene changed since the last call, and writes the scene's line.
    bool NoteScene();
    void Shot(const std::string& name);
    // Whether the loading cover hides the scene.
    bool CoverUp() const;

    std::optional<platform::Vector2> Screen(platform::Vector3 world) const;
    std::optional<platform::Vector2> Screen(const platform::SceneObject& object) const;

    // The software renderer behind pictures and drawn frames; null when the bot draws nothing.
    platform::sdl::Screenshotter* shooter() const { return shooter_.get(); }

private:
    std::unique_ptr<platform::sdl::Screenshotter> shooter_;
    std::optional<std::filesystem::path> shotsDir_;
    std::string scene_;
    int scenes_ = 0;
    int actions_ = 0;
    int drags_ = 0;
    int sceneActions_ = 0;
};
