#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace platform {

template <class T>
class TypeBuilder;
class AudioDevice;

// A clip player on a scene object. Playback runs on the installed AudioDevice (none: silent), while the
// source keeps its own account of what plays so that isPlaying needs no answer from the device. Clip
// lengths run in unscaled time, as sound does. Disabling the source or its object stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // A clone gets the settings, not the playback: the device plays nothing for it yet.
    AudioSource(const AudioSource& other);

    bool playOnAwake = false;  // play each time the source becomes enabled

    const AudioClip& clip() const { return clip_; }
    // Takes effect at the next Play; what plays goes on.
    void SetClip(AudioClip clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // The clip from its start; restarts it when it plays already. No clip: nothing happens.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // `clip` once at volume × `volumeScale`, overlapping whatever plays; isPlaying does not count it.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // True from Play until Stop, or until a clip that does not loop has run its length; false while paused.
    // A muted source still plays.
    bool isPlaying() const;
    // A device installed while this source plays (the window opens its sound after the first frame) is
    // handed the clip, from its start, so nothing the game started before is silent.
    void HandTo(AudioDevice& device) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    enum class State { Stopped, Playing, Paused };

    double Now() const;
    bool Playable(const char* call) const;

    AudioClip clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;

    State state_ = State::Stopped;
    float playingLength_ = 0;  // of the clip Play started; the field may change while it plays
    double startedAt_ = 0;     // unscaled time the clip started, moved on by pauses
    double pausedAt_ = 0;
    double oneShotsUntil_ = 0;  // when the last one-shot ends
};

}  // namespace platform
