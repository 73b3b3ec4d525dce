#pragma once

#include <gtest/gtest.h>

#include "support/SceneQueries.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/shell/AudioRig.h"
#include "game/shell/CommonManager.h"
#include "game/shell/GameClock.h"
#include "game/shell/RegisterGameShellTypes.h"
#include "platform/audio/AudioEvent.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#include "platform/headless/TestDriver.h"
#include "platform/ui/Text.h"

namespace shelltest {

inline std::filesystem::path Fixture(const std::string& name) {
    const char* root = std::getenv("KITCHEN_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/game/shell/fixtures" / name;
}

// The game's state across scenes is process-wide; each test gets it back as it found it.
class KeepCommonState {
public:
    KeepCommonState()
        : recipe_(CommonManager::receipeID), paper_(CommonManager::curPaper), claimed_(CommonManager::isClaimed) {}
    ~KeepCommonState() {
        CommonManager::receipeID = recipe_;
        CommonManager::curPaper = paper_;
        CommonManager::isClaimed = claimed_;
        CommonManager::panel3 = nullptr;
        CommonManager::resize = nullptr;
        CommonManager::Btns.clear();
        CommonManager::parentStartY = 0;
    }
    KeepCommonState(const KeepCommonState&) = delete;
    KeepCommonState& operator=(const KeepCommonState&) = delete;

private:
    int recipe_;
    int paper_;
    bool claimed_;
};

// A hand-set "now" for the game clock for the life of the object.
class FakeClock {
public:
    explicit FakeClock(GameClock::TimePoint start) : now_(start) {
        GameClock::Use([this] { return now_; });
    }
    ~FakeClock() { GameClock::Use(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(GameClock::TimePoint t) { now_ = t; }
    void Advance(std::chrono::seconds by) { now_ += by; }
    GameClock::TimePoint now() const { return now_; }

private:
    GameClock::TimePoint now_;
};

// Local time written the way the game stores it; fails the test on a bad literal.
inline GameClock::TimePoint Local(const std::string& text) {
    const auto t = GameClock::ParseLocal(text);
    if (!t) throw std::invalid_argument("not a local time: " + text);
    return *t;
}

// An engine without content, a shell fixture scene, and the audio player and settings panel every screen
// has (built in code: they hold clips and sprites that a content-less engine only has when added).
// Fields set between Load and the first frame are what the components start with.
class ShellScene {
public:
    explicit ShellScene(platform::EngineConfig config = NoContent()) : engine(std::move(config)) {
        platform::Log::SetStderr(false);
        platform::RegisterEngineTypes();
        RegisterGameShellTypes();
    }

    void Load(const std::string& fixture) {
        const auto problems = engine.scenes.LoadSceneFile(Fixture(fixture));
        ASSERT_TRUE(problems.empty()) << problems.front().Line();
        MakePlayer(engine);
        MakePanel(engine);
    }

    platform::SceneObject& At(const std::string& path) const { return support::At(engine.world, path); }
    template <class T>
    T& Get(const std::string& path) const {
        return support::Get<T>(engine.world, path);
    }
    std::string TextOf(const std::string& path) const { return Get<platform::Text>(path).text; }
    float ScaleOf(const std::string& path) const { return At(path).transform().localScale.x; }
    void Click(const std::string& path) { driver.Tap(*driver.ScreenPointOf(At(path))); }

    int Started(const std::string& source) const { return engine.recordedAudio.Starts(source); }

    KeepCommonState keep;
    platform::LogCapture log;
    platform::Engine engine;
    platform::TestDriver driver{engine};
};

}  // namespace shelltest
