#pragma once

#include <string_view>

class SettingsManager;

// Which sound a correct drop in the mixing step makes, by recipe step and item index.
class MixingSounds {
public:
    enum class Sound { None, Drop, Particle0, Particle1, Particle5 };

    static Sound For(std::string_view levelName, int item);
    static void Play(Sound sound, SettingsManager& settings);
};
