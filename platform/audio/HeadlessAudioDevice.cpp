/*
 * Turns each device call into one entry of an event list and answers questions from that list.
 * Entries are appended in call order and first filled from the source's current settings; calls
 * that carry their own value then write it over the copied one. Sources are matched by object
 * name, so sources on objects of the same name are counted together.
 */
#include "platform/audio/HeadlessAudioDevice.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {
// Resuming a paused clip is not a start, so UnPause does not raise the counts.
bool IsStart(const AudioEvent& e) {
    return e.action == AudioAction::Play || e.action == AudioAction::OneShot;
}
}  // namespace

// The returned reference points into the vector and holds only until the next event is added;
// callers patch the entry at once.
AudioEvent& HeadlessAudioDevice::Record(const AudioSource& source, AudioAction action) {
    const AudioClip& clip = source.clip();
    events_.push_back({.frame = clock_.frameCount,
                       .time = clock_.unscaledTime,
                       .source = source.gameObject().name,
                       .action = action,
                       .clip = clip ? clip->name : std::string(),
                       .volume = source.volume(),
                       .loop = source.loop(),
                       .muted = source.mute()});
    return events_.back();
}

void HeadlessAudioDevice::Play(const AudioSource& source) { Record(source, AudioAction::Play); }

void HeadlessAudioDevice::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    AudioEvent& e = Record(source, AudioAction::OneShot);
    // Record has filled in the source's own clip and volume, which a one-shot does not use.
    e.clip = clip ? clip->name : std::string();
    e.volume = volume;
}

void HeadlessAudioDevice::Stop(const AudioSource& source) { Record(source, AudioAction::Stop); }

void HeadlessAudioDevice::Pause(const AudioSource& source) { Record(source, AudioAction::Pause); }

void HeadlessAudioDevice::UnPause(const AudioSource& source) { Record(source, AudioAction::UnPause); }

void HeadlessAudioDevice::SetMute(const AudioSource& source, bool mute) {
    Record(source, mute ? AudioAction::Mute : AudioAction::Unmute).muted = mute;
}

void HeadlessAudioDevice::SetVolume(const AudioSource& source, float volume) {
    Record(source, AudioAction::Volume).volume = volume;
}

void HeadlessAudioDevice::SetLoop(const AudioSource& source, bool loop) {
    Record(source, AudioAction::Loop).loop = loop;
}

int HeadlessAudioDevice::Starts(std::string_view source, std::string_view clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        // After Play of "a", a one-shot of "b" and Stop, the count is 2 without a clip name and 1
        // for "b".
        return IsStart(e) && e.source == source && (clip.empty() || e.clip == clip);
    }));
}

std::string HeadlessAudioDevice::LastClip(std::string_view source) const {
    // Searching from the back makes the first hit the latest start.
    const auto last = std::find_if(events_.rbegin(), events_.rend(),
                                   [&](const AudioEvent& e) { return IsStart(e) && e.source == source; });
    return last == events_.rend() ? std::string() : last->clip;
}

}  // namespace platform
