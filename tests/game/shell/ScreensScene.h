#pragma once

#include <string>

#include "game/shell/ShellScene.h"
#include "platform/book/RegisterBookTypes.h"
#include "platform/engine/Application.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"

namespace shelltest {

// The screens fixture: a content folder whose manifest holds the home screen, the recipe menu and two
// stand-ins for cooking scenes, so that scene changes by name work.
inline platform::EngineConfig ScreensContent() {
    platform::EngineConfig c;
    c.contentDir = Fixture("screens");
    return c;
}

class ScreensScene : public ShellScene {
public:
    ScreensScene() : ShellScene(ScreensContent()) {
        platform::RegisterBookTypes();
        platform::Application::Reset();
    }
    ~ScreensScene() { platform::Application::Reset(); }
    ScreensScene(const ScreensScene&) = delete;
    ScreensScene& operator=(const ScreensScene&) = delete;

    void LoadScreen(const std::string& scene) { Load("screens/scenes/" + scene + ".json"); }
    bool Shown(const std::string& path) const { return At(path).activeInHierarchy(); }
    // What EnableDrag last set: taps and drags reach the object.
    bool Touchable(const std::string& path) const {
        const auto* group = At(path).GetComponent<platform::CanvasGroup>();
        return !group || (group->interactable && group->blocksRaycasts);
    }
    std::string ActiveScene() const { return engine.scenes.GetActiveScene().name; }
};

}  // namespace shelltest
