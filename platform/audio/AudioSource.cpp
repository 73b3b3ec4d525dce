/*
 * Keeps a source's playback account in step with the calls it makes to the installed device. The
 * account is a state plus a few points in unscaled time, so whether a clip has run out is computed
 * when asked and no per-frame update is needed. Each call changes the source's own fields first
 * and then tells the device, which may read them back from the source.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace platform {
namespace {
// Frame steps summed in floating point: a one-second clip must be over after sixty 1/60 s frames.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// The playback fields are left out on purpose and take their initial values, so the copy is
// stopped. A new setting has to be added to this list or clones lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_) {}

double AudioSource::Now() const { return world().time.unscaledTime; }

bool AudioSource::Playable(const char* call) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource.") + call + ": the source on '" + gameObject().name +
                 "' is disabled or inactive");
    return false;
}

void AudioSource::SetLoop(bool loop) {
    if (loop_ == loop) return;
    loop_ = loop;
    if (AudioDevice* device = AudioDevice::Current()) device->SetLoop(*this, loop);
}

void AudioSource::SetVolume(float volume) {
    // Clamping comes before the comparison, so asking for 1.5 at full volume counts as no change
    // and the device is not called.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume_ == volume) return;
    volume_ = volume;
    if (AudioDevice* device = AudioDevice::Current()) device->SetVolume(*this, volume);
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    if (AudioDevice* device = AudioDevice::Current()) device->SetMute(*this, mute);
}

void AudioSource::Play() {
    // The clip is tested first, so a source without one returns without the warning.
    if (!clip_ || !Playable("Play")) return;
    state_ = State::Playing;
    playingLength_ = clip_->length;
    startedAt_ = Now();
    if (AudioDevice* device = AudioDevice::Current()) device->Play(*this);
}

void AudioSource::HandTo(AudioDevice& device) const {
    if (!isPlaying()) return;
    device.Play(*this);
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    // Forgets the one-shots, so a later disable does not stop the device again on their account.
    oneShotsUntil_ = 0;
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(*this);
}

void AudioSource::Pause() {
    // A second Pause keeps the first pause time. The device is told in any state, as one-shots may
    // sound without a playing clip.
    if (state_ == State::Playing) {
        state_ = State::Paused;
        pausedAt_ = Now();
    }
    if (AudioDevice* device = AudioDevice::Current()) device->Pause(*this);
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        // Shifts the start by the length of the pause: started at 10, paused at 12, resumed at 15
        // gives 13, so 2 seconds still count as played.
        startedAt_ += Now() - pausedAt_;
    }
    if (AudioDevice* device = AudioDevice::Current()) device->UnPause(*this);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource.PlayOneShot on '" + gameObject().name + "' was given no clip");
        return;
    }
    if (!Playable("PlayOneShot")) return;
    // The latest end is kept, so a short one-shot cannot hide a longer one that began earlier.
    oneShotsUntil_ = std::max(oneShotsUntil_, Now() + clip->length);
    if (AudioDevice* device = AudioDevice::Current()) device->PlayOneShot(*this, clip, volume_ * volumeScale);
}

bool AudioSource::isPlaying() const {
    if (state_ != State::Playing) return false;
    // Running out leaves the state at Playing; only this comparison tells that the clip is over.
    return loop_ || Now() - startedAt_ < playingLength_ - kTimeEpsilon;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Only a source that may still be sounding bothers the device.
    if (state_ != State::Stopped || Now() < oneShotsUntil_) Stop();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_)
        .Field("loop", &AudioSource::loop_)
        .Field("volume", &AudioSource::volume_)
        .Field("mute", &AudioSource::mute_)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace platform
