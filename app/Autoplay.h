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

// kitchen --autoplay: plays the omelette from boot to the coin claim by reading the running scene the way
// a child reads the hints (the moving hand, an arrow, a button that appeared, the swipe prompt) and doing
// what they show. One line a scene, then a summary.
class Autoplay {
public:
    struct Options {
        double timeLimit = 600;  // seconds of game time
        std::optional<std::filesystem::path> shotsDir;
    };

    Autoplay(platform::Engine& engine, std::ostream& out, Options options);
    ~Autoplay();

    // 0 once the claim has paid and the menu is back; 1 when the time limit comes first.
    int Run();

private:
    struct Hint {
        platform::Vector3 from, to;
    };

    void Decide();
    void NoteScene();
    bool CloseAdvert();
    bool CoverUp() const;
    std::optional<Hint> HandHint() const;
    void FollowHint(Hint hint, bool searching);
    bool TapButton();
    bool Decorate();
    bool SwipeVegetable();
    bool TurnPage();
    // Lets what the action started show, then takes its picture when asked for pictures.
    void AfterAction();
    std::optional<platform::Vector2> Screen(platform::Vector3 world) const;
    std::optional<platform::Vector2> Screen(const platform::SceneObject& object) const;
    void Shot(const std::string& name);

    platform::Engine& engine_;
    platform::TestDriver driver_;
    std::ostream& out_;
    Options options_;
    std::unique_ptr<platform::sdl::Screenshotter> shooter_;
    std::string scene_;
    int scenes_ = 0;
    int actions_ = 0;
    int finalCoins_ = 0;  // the coins on entering the scene; the end screen's claim raises them
    bool claimed_ = false;
    std::optional<Hint> lastHint_;  // the hint followed last, tried again with a search when it is gone
    int idleFrames_ = 0;
    int sceneActions_ = 0;
    bool bought_ = false;   // bought once since the buy panel opened
    bool shotDue_ = false;  // a picture of each scene once its cover is gone
};
