#pragma once

namespace platform {

class Graphic;
class World;

// The UI fade phase. Enabled graphics enter a list as they are enabled and leave it as they are disabled,
// so a frame walks only those, allocating nothing.
class UiFades {
public:
    // Advances every running cross-fade of `world`'s graphics: by the unscaled step for fades that ignore
    // the time scale, by the scaled one otherwise. The engine calls it once a frame, after the tweens.
    static void Update(const World& world, float scaledDt, float unscaledDt);

private:
    friend class Graphic;
    static void Track(Graphic& graphic);
    static void Untrack(Graphic& graphic);
};

}  // namespace platform
