#pragma once

#include "platform/core/Math.h"

namespace platform {

enum class Key { Escape, Space, Enter, Count };

// What the pointer and keys did this frame, as game code reads it. Screen pixels, origin bottom-left.
// A backend (window events, or the headless test driver) writes the raw state between frames; the engine
// turns it into per-frame edges with BeginFrame.
class Input {
public:
    // While a guided move runs (a tap carrying an item along its drag path), game code reads the guided
    // point instead of the finger.
    Vector2 mousePosition() const { return guided_ ? guidedPosition_ : position_; }
    bool pointerGuided() const { return guided_; }
    // Where this frame's press came down. A quick finger lands and moves on within one frame; what it
    // pressed is what lay under it where it landed, not where it had got to by the frame's end.
    Vector2 pressPosition() const { return guided_ ? guidedPosition_ : framePress_; }
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && down_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && up_; }
    bool GetKeyDown(Key key) const { return keyDown_[static_cast<int>(key)]; }
    bool GetKey(Key key) const { return keyHeld_[static_cast<int>(key)]; }

    // Backend side: the latest raw state. Presses and releases shorter than a frame are not lost.
    void SetPointer(Vector2 screen) { position_ = screen; }
    void PressPointer() {
        if (!pressedSinceFrame_) rawPress_ = position_;
        rawHeld_ = true;
        pressedSinceFrame_ = true;
    }
    void ReleasePointer() { rawHeld_ = false; releasedSinceFrame_ = true; }
    void PressKey(Key key) { rawKey_[static_cast<int>(key)] = true; keyPressedSinceFrame_[static_cast<int>(key)] = true; }
    void ReleaseKey(Key key) { rawKey_[static_cast<int>(key)] = false; }

    // Game side: a guided move of the pointer; real presses are not routed to the UI meanwhile.
    void GuidePointer(Vector2 screen) { guided_ = true; guidedPosition_ = screen; }
    void EndGuide() { guided_ = false; }

    void BeginFrame() {
        down_ = pressedSinceFrame_;
        framePress_ = down_ ? rawPress_ : position_;
        up_ = releasedSinceFrame_;
        held_ = rawHeld_ || pressedSinceFrame_;
        pressedSinceFrame_ = releasedSinceFrame_ = false;
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            keyDown_[k] = keyPressedSinceFrame_[k];
            keyHeld_[k] = rawKey_[k] || keyPressedSinceFrame_[k];
            keyPressedSinceFrame_[k] = false;
        }
    }

private:
    Vector2 position_;
    Vector2 guidedPosition_;
    Vector2 rawPress_, framePress_;
    bool guided_ = false;
    bool rawHeld_ = false, pressedSinceFrame_ = false, releasedSinceFrame_ = false;
    bool held_ = false, down_ = false, up_ = false;
    bool rawKey_[static_cast<int>(Key::Count)] = {};
    bool keyPressedSinceFrame_[static_cast<int>(Key::Count)] = {};
    bool keyDown_[static_cast<int>(Key::Count)] = {};
    bool keyHeld_[static_cast<int>(Key::Count)] = {};
};

}  // namespace platform
