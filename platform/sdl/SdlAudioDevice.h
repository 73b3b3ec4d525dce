#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Object.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlMixer.h"

namespace platform::sdl {

// Plays audio sources through SDL_mixer. Each sound runs on a mixer channel that this device hands out
// itself and marks with the source that owns it, so a source's Stop, Pause or mute reaches its own
// channels and never one that has since gone to another source.
class SdlAudioDevice final : public AudioDevice {
public:
    struct Voice {
        int channel = -1;
        bool oneShot = false;
        bool playing = false;  // paused voices count as playing
        bool paused = false;
        int volume = 0;  // what the mixer plays at, 0..MIX_MAX_VOLUME
    };

    // Opens the default output; throws std::runtime_error when there is none or SDL_mixer cannot be loaded.
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Play(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void UnPause(const AudioSource& source) override;
    void SetMute(const AudioSource& source, bool mute) override;
    void SetVolume(const AudioSource& source, float volume) override;
    // Looping off lets the clip end where the source counts its pass to end. SDL_mixer cannot make a sound
    // that plays once loop, so looping on is heard from the next Play.
    void SetLoop(const AudioSource& source, bool loop) override;

    // What the mixer does for a source now (its clip first, then its one-shots).
    std::vector<Voice> Voices(const AudioSource& source) const;

private:
    struct Channel {
        ObjectId owner;
        bool oneShot = false;
        float volume = 1;
        bool muted = false;
        // Playback time of the clip, in SDL ticks, for ending a loop on time.
        Uint64 startedAt = 0;
        Uint64 pausedAt = 0;  // 0 while not paused
        Uint64 pausedFor = 0;
        Uint64 length = 0;  // one pass, milliseconds
    };

    Mix_Chunk* Chunk(const AudioClip& clip);
    int FreeChannel();
    Uint64 LengthMs(const Mix_Chunk& chunk) const;
    void Start(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume, int loops);
    template <class F>
    void ForOwned(const AudioSource& source, F f);
    void ApplyVolume(int channel);

    SdlLibraries libraries_{SDL_INIT_AUDIO};
    const SdlMixer& mixer_ = SdlMixer::Get();
    std::vector<Channel> channels_;
    std::map<std::string, ChunkPtr, std::less<>> chunks_;
    std::set<std::string, std::less<>> broken_;
};

}  // namespace platform::sdl
