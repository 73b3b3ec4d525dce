#pragma once

#include <gtest/gtest.h>

#include "support/SceneQueries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/steps/MixingStepScene.h"
#include "platform/audio/AudioEvent.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/headless/ScenarioScript.h"
#include "platform/headless/TestDriver.h"
#include "platform/ui/CanvasGroup.h"

namespace steptest {

// The step fixtures' own folders hold a scene file and its scripts; prefabs (settings panel, audio
// player), sprites and sounds come from the mixing fixture's content.
inline std::filesystem::path StepFixture(const std::string& folder) {
    return MixingContent().parent_path() / folder;
}

// A step's fixture scene loaded into a headless engine, with the lookups its tests share.
class StepScene : public testing::Test {
protected:
    StepScene() {
        platform::RegisterEngineTypes();
        RegisterGameShellTypes();
        RegisterGameStepTypes();
    }

    void LoadScene(const std::filesystem::path& file) {
        const auto problems = engine.scenes.LoadSceneFile(file);
        ASSERT_TRUE(problems.empty()) << problems.front().Line();
    }

    platform::SceneObject& At(const std::string& path) const { return support::At(engine.world, path); }
    template <class T>
    T& Get(const std::string& path) const {
        return support::Get<T>(engine.world, path);
    }
    bool Active(const std::string& path) const { return At(path).activeInHierarchy(); }
    bool Draggable(const std::string& path) const {
        const auto* group = At(path).GetComponent<platform::CanvasGroup>();
        return !group || (group->interactable && group->blocksRaycasts);
    }
    float GroupAlpha(const std::string& path) const { return Get<platform::CanvasGroup>(path).alpha; }
    bool Tweening(const std::string& path) const { return engine.tweens.IsTweening(At(path)); }
    platform::Vector3 WorldOf(const std::string& path) const { return At(path).transform().position(); }

    // Where an object shows on screen, offset by (dx, dy) pixels.
    platform::Vector2 ScreenOf(const std::string& path, float dx = 0, float dy = 0) const {
        const platform::Vector2 p = *driver.ScreenPointOf(At(path));
        return {p.x + dx, p.y + dy};
    }
    void Drag(const std::string& from, platform::Vector2 to) { driver.Drag(ScreenOf(from), to); }
    void Drag(const std::string& from, const std::string& to) { Drag(from, ScreenOf(to)); }

    // How many times the audio source object `source` started (that clip).
    int Started(const std::string& source, const std::string& clip = {}) const {
        return engine.recordedAudio.Starts(source, clip);
    }
    int Stopped(const std::string& source) const {
        const auto& events = engine.recordedAudio.Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const platform::AudioEvent& e) {
                return e.source == source && e.action == platform::AudioAction::Stop;
            }));
    }

    platform::Engine engine{MixingConfig()};
    platform::TestDriver driver{engine};
};

// Every script in `folder` plays `sceneFile` from its start on a fresh engine (the scene is loaded first,
// as `kitchen --scene-file` does) and must pass as a whole.
inline void ExpectEveryScriptPasses(const std::filesystem::path& folder,
                                    const std::filesystem::path& sceneFile) {
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        ++scripts;
        SCOPED_TRACE(entry.path().filename().string());
        platform::Engine engine(MixingConfig());
        const auto problems = engine.scenes.LoadSceneFile(sceneFile);
        ASSERT_TRUE(problems.empty()) << problems.front().Line();
        std::ifstream file(entry.path());
        std::stringstream text, out;
        text << file.rdbuf();
        platform::ScenarioRunner runner(engine, out);
        EXPECT_EQ(runner.Run(platform::ScenarioScript::Parse(text.str())), 0) << out.str();
        EXPECT_GT(runner.passed(), 0);
    }
    EXPECT_GT(scripts, 0) << "no scripts in " << folder;
}

}  // namespace steptest
