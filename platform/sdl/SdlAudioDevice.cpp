/*
 * Plays clips and one-shots on SDL_mixer channels and keeps one record per channel, in a table
 * whose index is the mixer's channel number. A start takes the decoded chunk from a cache keyed by
 * path, finds an idle channel, fills in its record, sets the volume and only then plays. Later
 * calls find a source's channels by the owner id in that table; a sound that ends by itself leaves
 * its owner there until the channel is reused. The records also carry the tick counts that let a
 * running loop end on time.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace platform::sdl {
namespace {
constexpr int kFirstChannels = 16;
}  // namespace

// The member initializers have already started SDL's audio and fetched the mixer functions, so a
// throw from this body still shuts the subsystem down through libraries_.
SdlAudioDevice::SdlAudioDevice() {
    if (mixer_.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
        throw std::runtime_error(std::string("no audio output: ") + SDL_GetError());
    // Sized by what the mixer granted, not by what was asked, so that every index is a real
    // channel.
    channels_.resize(static_cast<std::size_t>(mixer_.AllocateChannels(kFirstChannels)));
}

SdlAudioDevice::~SdlAudioDevice() {
    // Steps down only if still the current device, so one put in its place since then stays.
    if (Current() == this) Use(nullptr);
    mixer_.HaltChannel(-1);
    chunks_.clear();  // chunks go before the device they play on
    mixer_.CloseAudio();
}

Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
    // A clip without a file is a stand-in: it plays silence without complaint.
    if (!clip || clip->path.empty()) return nullptr;
    if (const auto it = chunks_.find(clip->path); it != chunks_.end()) return it->second.get();
    // A file that failed once is neither opened nor logged again while this device lives.
    if (broken_.contains(clip->path)) return nullptr;
    // The file is opened and closed here: SDL_mixer leaves it open when it cannot read the sound.
    ChunkPtr chunk;
    if (SDL_RWops* file = SDL_RWFromFile(clip->path.c_str(), "rb")) {
        chunk.reset(mixer_.LoadWAV_RW(file, 0));
        SDL_RWclose(file);
    }
    if (!chunk) {
        Log::Error(clip->path + ": sound \"" + clip->name + "\" cannot be played: " + SDL_GetError());
        broken_.insert(clip->path);
        return nullptr;
    }
    return chunks_.emplace(clip->path, std::move(chunk)).first->second.get();
}

// Converts the chunk's size in the output's format to milliseconds: at 44100 Hz, stereo, 16 bits,
// a second is 176400 bytes, so 352800 bytes give 2000. The product is taken in 64 bits because a
// 32-bit one would overflow beyond about 4 MB. Answers 0 when the format is unknown.
Uint64 SdlAudioDevice::LengthMs(const Mix_Chunk& chunk) const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!mixer_.QuerySpec(&frequency, &format, &channels)) return 0;
    const Uint64 bytesPerSecond =
        static_cast<Uint64>(frequency) * static_cast<Uint64>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond ? static_cast<Uint64>(chunk.alen) * 1000 / bytesPerSecond : 0;
}

// A paused channel counts as playing, so it is not given away. With all 16 busy the mixer is asked
// for 32 and channel 16 is the answer; -1 means it granted no more.
int SdlAudioDevice::FreeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!mixer_.Playing(static_cast<int>(i))) return static_cast<int>(i);
    }
    const int first = static_cast<int>(channels_.size());
    channels_.resize(static_cast<std::size_t>(mixer_.AllocateChannels(first * 2)));
    return static_cast<int>(channels_.size()) > first ? first : -1;
}

// Mute only overrides what the mixer gets; the record keeps the volume, so unmuting brings it
// back. A volume of 0.5 becomes 64 of 128.
void SdlAudioDevice::ApplyVolume(int channel) {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    mixer_.Volume(
        channel,
        c.muted ? 0 : static_cast<int>(std::lround(std::clamp(c.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

template <class F>
void SdlAudioDevice::ForOwned(const AudioSource& source, F f) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].owner == source.id()) f(static_cast<int>(i), channels_[i]);
    }
}

void SdlAudioDevice::Start(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume,
                           int loops) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("Audio: no free mixer channel for \"" + clip->name + "\"");
        return;
    }
    // Replaces the whole record, which also clears the pause times of the channel's previous
    // sound.
    channels_[static_cast<std::size_t>(channel)] = {.owner = source.id(),
                                                    .oneShot = oneShot,
                                                    .volume = volume,
                                                    .muted = source.mute(),
                                                    .startedAt = SDL_GetTicks64(),
                                                    .length = LengthMs(*chunk)};
    // Set before playing, since the channel still has the volume of its last sound.
    ApplyVolume(channel);
    mixer_.PlayChannelTimed(channel, chunk, loops, -1);
}

// Restarts the source's clip: its earlier clip is halted first, while its one-shots play on.
void SdlAudioDevice::Play(const AudioSource& source) {
    ForOwned(source, [this](int channel, Channel& c) {
        if (c.oneShot) return;
        mixer_.HaltChannel(channel);
        c.owner = {};
    });
    // SDL_mixer counts extra passes: -1 repeats without end, 0 plays once.
    Start(source, source.clip(), false, source.volume(), source.loop() ? -1 : 0);
}

void SdlAudioDevice::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    Start(source, clip, true, volume, 0);
}

void SdlAudioDevice::Stop(const AudioSource& source) {
    ForOwned(source, [this](int channel, Channel& c) {
        mixer_.HaltChannel(channel);
        c.owner = {};
    });
}

void SdlAudioDevice::Pause(const AudioSource& source) {
    ForOwned(source, [this](int channel, Channel& c) {
        // A second Pause keeps the first time, so the pause is measured from its real beginning.
        if (!c.pausedAt) c.pausedAt = SDL_GetTicks64();
        mixer_.Pause(channel);
    });
}

void SdlAudioDevice::UnPause(const AudioSource& source) {
    ForOwned(source, [this](int channel, Channel& c) {
        if (c.pausedAt) c.pausedFor += SDL_GetTicks64() - c.pausedAt;
        c.pausedAt = 0;
        mixer_.Resume(channel);
    });
}

void SdlAudioDevice::SetMute(const AudioSource& source, bool mute) {
    ForOwned(source, [this, mute](int channel, Channel& c) {
        c.muted = mute;
        ApplyVolume(channel);
    });
}

void SdlAudioDevice::SetVolume(const AudioSource& source, float volume) {
    // One-shots keep the volume they were started with.
    ForOwned(source, [this, volume](int channel, Channel& c) {
        if (c.oneShot) return;
        c.volume = volume;
        ApplyVolume(channel);
    });
}

void SdlAudioDevice::SetLoop(const AudioSource& source, bool loop) {
    if (loop) return;
    ForOwned(source, [this](int channel, Channel& c) {
        if (c.oneShot || !mixer_.Playing(channel)) return;
        const Uint64 now = SDL_GetTicks64();
        // A pause still going on is not in pausedFor yet, as UnPause adds it only at its end.
        const Uint64 pausedNow = c.pausedAt ? now - c.pausedAt : 0;
        const Uint64 played = now - c.startedAt - c.pausedFor - pausedNow;
        // Played time runs from the start and not from the current pass, so a loop already beyond
        // its first pass stops at once.
        if (played >= c.length) {
            mixer_.HaltChannel(channel);
            c.owner = {};
            return;
        }
        // The mixer moves an expiry on by the whole pause when it resumes, this part of it included.
        const Uint64 left = c.length - played;
        // With 1500 ms left and 300 ms into a pause, the expiry is set to 1200; resuming adds the
        // full pause, those 300 included. At least 1 is passed because SDL_mixer takes 0 or less
        // as no expiry.
        mixer_.ExpireChannel(channel, static_cast<int>(left > pausedNow ? left - pausedNow : 1));
    });
}

std::vector<SdlAudioDevice::Voice> SdlAudioDevice::Voices(const AudioSource& source) const {
    std::vector<Voice> voices;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].owner != source.id()) continue;
        const int ch = static_cast<int>(i);
        // A volume of -1 asks the mixer for the current one without changing it.
        voices.push_back(
            {ch, channels_[i].oneShot, mixer_.Playing(ch) != 0, mixer_.Paused(ch) != 0, mixer_.Volume(ch, -1)});
    }
    std::stable_partition(voices.begin(), voices.end(), [](const Voice& v) { return !v.oneShot; });
    return voices;
}

}  // namespace platform::sdl
