#pragma once

#include <memory>
#include <utility>

#include "platform/scene/AsyncOperation.h"

namespace Tovarix::LoadingScreen::Api {

// What an asynchronous scene load hands back: the engine's operation, or, from a loader that loads
// nothing, one that is done at once, so that whoever waits on it carries on.
class SceneLoadOperation {
public:
    SceneLoadOperation() = default;
    explicit SceneLoadOperation(std::shared_ptr<const platform::AsyncOperation> operation)
        : _operation(std::move(operation)) {}

    bool isDone() const { return !_operation || _operation->isDone(); }
    float progress() const { return _operation ? _operation->progress() : 1.0f; }

private:
    std::shared_ptr<const platform::AsyncOperation> _operation;
};

}  // namespace Tovarix::LoadingScreen::Api
