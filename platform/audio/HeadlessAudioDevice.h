#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioEvent.h"
#include "platform/core/Time.h"

namespace platform {

// Plays nothing and writes down every call, so tests and scenario scripts can ask what was heard.
class HeadlessAudioDevice final : public AudioDevice {
public:
    // Events are stamped with the frame and unscaled time of `clock`, which must outlive the device.
    explicit HeadlessAudioDevice(const Time& clock) : clock_(clock) {}

    void Play(const AudioSource& source) override;
    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void UnPause(const AudioSource& source) override;
    void SetMute(const AudioSource& source, bool mute) override;
    void SetVolume(const AudioSource& source, float volume) override;
    void SetLoop(const AudioSource& source, bool loop) override;

    const std::vector<AudioEvent>& Events() const { return events_; }
    // Whether the source (by object name) started `clip` by Play or one-shot; any clip when `clip` is empty.
    bool Started(std::string_view source, std::string_view clip = {}) const { return Starts(source, clip) > 0; }
    // How many times the source started a clip (that clip when given): plays and one-shots.
    int Starts(std::string_view source, std::string_view clip = {}) const;
    // The clip the source started last, empty when it started none.
    std::string LastClip(std::string_view source) const;
    void Clear() { events_.clear(); }

private:
    AudioEvent& Record(const AudioSource& source, AudioAction action);

    const Time& clock_;
    std::vector<AudioEvent> events_;
};

}  // namespace platform
