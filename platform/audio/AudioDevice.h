#pragma once

#include "platform/core/Assets.h"

namespace platform {

class AudioSource;

// Where audio sources send their sound: the SDL mixer in a window, a recorder when headless. A device keys
// its voices by the source's object id; a source stops before it is destroyed, so a device never holds a
// source beyond its Stop.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The source's clip from its start, with the source's volume, loop and mute.
    virtual void Play(const AudioSource& source) = 0;
    // `clip` once, over whatever the source plays; `volume` already includes the source's own.
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    // Stop, Pause and UnPause take the source's one-shots along.
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void UnPause(const AudioSource& source) = 0;
    // A muted source goes on playing, silently.
    virtual void SetMute(const AudioSource& source, bool mute) = 0;
    virtual void SetVolume(const AudioSource& source, float volume) = 0;
    virtual void SetLoop(const AudioSource& source, bool loop) = 0;

    // The device every source uses; nullptr (the start state) makes sources silent. The engine installs
    // its device and uninstalls it before the device goes away.
    static void Use(AudioDevice* device);
    static AudioDevice* Current() { return current_; }

private:
    static inline AudioDevice* current_ = nullptr;
};

}  // namespace platform
