#pragma once

#include <gtest/gtest.h>

#include "support/SceneQueries.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "game/shell/RegisterGameShellTypes.h"
#include "game/steps/MixingManager.h"
#include "game/steps/RegisterGameStepTypes.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#include "platform/headless/TestDriver.h"
#include "platform/ui/CanvasGroup.h"

namespace steptest {

inline std::filesystem::path MixingContent() {
    const char* root = std::getenv("KITCHEN_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/game/steps/fixtures/mixing";
}

inline platform::EngineConfig MixingConfig() {
    platform::EngineConfig c;
    c.contentDir = MixingContent();
    return c;
}

// The mixing fixture scene: five items in two sets, the settings panel and the audio player. `Prepare`
// runs between loading and the first frame, so a test can change the step's scene data.
class MixingStepScene : public testing::Test {
protected:
    MixingStepScene() {
        platform::RegisterEngineTypes();
        RegisterGameShellTypes();
        RegisterGameStepTypes();
    }

    void Load(const std::function<void(MixingManager&)>& prepare = {}) {
        const auto problems = engine.scenes.LoadSceneFile(MixingContent() / "scenes/MixingStep.json");
        ASSERT_TRUE(problems.empty()) << problems.front().Line();
        if (prepare) prepare(Mixing());
    }

    MixingManager& Mixing() const {
        return *engine.world.FindByPath("Mixing")->GetComponent<MixingManager>();
    }
    platform::SceneObject& At(const std::string& path) const { return support::At(engine.world, path); }
    // By the step's own list: the items get their index names only when the step starts.
    platform::SceneObject& Item(int i) const { return *Mixing().TableItems.at(static_cast<std::size_t>(i)); }
    platform::SceneObject& BowlItem(int i) const { return At("Canvas/Bowl/In" + std::to_string(i)); }

    bool Draggable(int i) const {
        const auto* group = Item(i).GetComponent<platform::CanvasGroup>();
        return group && group->interactable && group->blocksRaycasts;
    }
    // The screen point over the bowl's centre, offset by (dx, dy) pixels (canvas units at 1280x720).
    platform::Vector2 BowlScreen(float dx = 0, float dy = 0) const {
        const platform::Vector2 p = *driver.ScreenPointOf(At("Canvas/Bowl"));
        return {p.x + dx, p.y + dy};
    }

    // A finger on the item, moved to `screen` and lifted there.
    void DragItem(int i, platform::Vector2 screen) { driver.Drag(*driver.ScreenPointOf(Item(i)), screen); }

    int Started(const std::string& source, const std::string& clip = {}) const {
        return engine.recordedAudio.Starts(source, clip);
    }

    platform::Engine engine{MixingConfig()};
    platform::TestDriver driver{engine};
};

}  // namespace steptest
