#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/headless/ScenarioScript.h"
#include "platform/headless/TestDriver.h"

namespace platform {

class AudioSource;
class Component;
class Engine;

// Runs a scenario script against a headless engine: commands act, expectations check. Every failed
// expectation prints one line with its script line, what was expected and what was found; the last
// line is "N passed, N failed".
class ScenarioRunner {
public:
    // `earlierLog`: lines logged before the runner existed (the start scene's), which `expect log` sees too.
    ScenarioRunner(Engine& engine, std::ostream& out, const LogCapture* earlierLog = nullptr);

    // 0 when every expectation held and every command ran, else 1.
    int Run(const ScenarioScript& script);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

    // Extra commands from layers above the engine (adverts, screenshots, game state).
    using Handler = std::function<void(ScenarioRunner&, const ScenarioCommand&)>;
    void AddCommand(std::string name, Handler handler);

    // For handlers: report the outcome of one expectation or a command error.
    void Pass();
    void Fail(const ScenarioCommand& cmd, const std::string& found);
    Engine& engine() { return engine_; }
    TestDriver& driver() { return driver_; }
    // The object a path names; reports a failure and answers nullptr when there is none.
    SceneObject* Object(const ScenarioCommand& cmd, const std::string& path);
    // Where that object shows on screen; reports a failure and answers nullopt when it cannot be aimed at.
    std::optional<Vector2> ScreenPoint(const ScenarioCommand& cmd, const std::string& path);

private:
    void Execute(const ScenarioCommand& cmd);
    void Expect(const ScenarioCommand& cmd);
    bool Args(const ScenarioCommand& cmd, std::size_t min, std::size_t max);
    // The component that "Type.member" names on the object at `path`, and the member's name; reports a
    // failure and answers nullptr when there is none.
    Component* Member(const ScenarioCommand& cmd, const std::string& path, const std::string& typeAndMember,
                      std::string& member);
    // The audio source on the object at that path, or on the active object of that name.
    AudioSource* Source(const ScenarioCommand& cmd, const std::string& pathOrName);

    Engine& engine_;
    TestDriver driver_;
    std::ostream& out_;
    LogCapture log_;
    std::map<std::string, Handler, std::less<>> extra_;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace platform
