#pragma once

namespace platform {

// A scene load that was asked for and has not necessarily happened yet. The scene manager finishes it in
// the end-of-frame phase that wakes the scene: for a scene that fits in a slice the phase of the frame it
// was asked in, so code that asked during a frame sees it done from the next frame on; a larger one is
// built over several frames first (SceneManager::ProcessPending). A default-made operation stands for no
// load and never finishes.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    // 0 until the load has happened, then 1.
    float progress() const { return done_ ? 1.0f : 0.0f; }

private:
    friend class SceneManager;
    void Finish() { done_ = true; }

    bool done_ = false;
};

}  // namespace platform
