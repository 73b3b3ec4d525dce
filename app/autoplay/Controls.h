#pragma once

namespace platform {
class SceneObject;
}
class Bot;

// A step that waits on one control shows an arrow at it; these read that the way a child does.
// Shown: the object is there and active in the scene.
bool Shown(const platform::SceneObject* o);
// Taps the control when it takes a tap now; false when it does not (locked, hidden, covered).
bool TapControl(Bot& bot, const platform::SceneObject& control);
