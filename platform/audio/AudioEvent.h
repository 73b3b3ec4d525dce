#pragma once

#include <string>

namespace platform {

enum class AudioAction { Play, OneShot, Stop, Pause, UnPause, Mute, Unmute, Volume, Loop };

// One call that reached the headless audio device, with the source's settings at that moment.
struct AudioEvent {
    long frame = 0;
    double time = 0;     // unscaled seconds
    std::string source;  // name of the source's object
    AudioAction action = AudioAction::Play;
    std::string clip;  // the one-shot's clip, else the source's clip; empty for none
    float volume = 1;  // for a one-shot, the volume it plays at
    bool loop = false;
    bool muted = false;
};

}  // namespace platform
