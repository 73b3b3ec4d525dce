/*
 * Plays AudioSource components through an SdlAudioDevice on SDL's dummy driver, using WAV files
 * written to a temporary folder. The fixture installs the device with AudioDevice::Use, and the
 * tests then read back the voices the device holds for a source: playing, paused, volume and
 * one-shot. Playback takes real time, so clip lengths matter: tests wait for short sounds to end
 * and inspect long ones while they still sound.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "SdlTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdl/SdlAudioDevice.h"

using namespace platform;
using namespace platform::sdl;
using namespace sdltest;

namespace {

// A mono 16-bit tone of `seconds`.
std::string Wav(double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    // WAV numbers are little-endian, so bytes go out lowest first whatever the host's order.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto u16 = [&](std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    // The RIFF size counts what follows this field: 36 header bytes plus two per sample. For 0.15
    // seconds that is 3307 samples, 6614 data bytes and 6650 here.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    // A 16-byte format chunk: PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    // The sign flips after 25 samples, so a period is 50 samples and the square wave sounds at
    // 22050 / 50 = 441 Hz.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25) % 2 ? 8000 : -8000));
    return out;
}

// Polls about every 10 ms for up to 3 seconds. The last check after the deadline catches a
// condition that came true during the final sleep.
bool Eventually(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    SdlAudioDeviceTest() {
        // SDL reads the driver variables when audio is opened, so they must be set before the
        // device is made.
        UseDummyDrivers();
        device_ = std::make_unique<SdlAudioDevice>();
        AudioDevice::Use(device_.get());
        // Five seconds outlasts the checks made on a long clip; 0.15 seconds ends well within
        // Eventually's limit.
        longClip_ = Clip("music", 5.0);
        shortClip_ = Clip("pop", 0.15);
    }
    ~SdlAudioDeviceTest() override {
        // The sources belong to world_, which is destroyed after the device, so they are stopped
        // while the device still exists.
        for (AudioSource* s : sources_) s->Stop();
        device_.reset();
    }

    AudioClip Clip(const std::string& name, double seconds) {
        const auto file = files_.Write(name + ".wav", Wav(seconds));
        return std::make_shared<const AudioClipAsset>(
            AudioClipAsset{name, file.string(), static_cast<float>(seconds)});
    }
    AudioSource& Source(const std::string& name, const AudioClip& clip) {
        auto& s = world_.CreateObject(name).AddComponent<AudioSource>();
        s.SetClip(clip);
        sources_.push_back(&s);
        return s;
    }
    std::vector<SdlAudioDevice::Voice> Voices(const AudioSource& s) const { return device_->Voices(s); }
    int Playing(const AudioSource& s) const {
        int n = 0;
        for (const auto& v : Voices(s)) n += v.playing;
        return n;
    }

    TempDir files_;
    World world_;
    std::unique_ptr<SdlAudioDevice> device_;
    std::vector<AudioSource*> sources_;
    AudioClip longClip_, shortClip_;
};

TEST_F(SdlAudioDeviceTest, LoopingMusicGoesOnAndAClipThatDoesNotLoopEnds) {
    AudioSource& music = Source("Music", shortClip_);
    music.SetLoop(true);
    music.Play();
    AudioSource& once = Source("Once", shortClip_);
    once.Play();
    ASSERT_EQ(Playing(music), 1);
    ASSERT_EQ(Playing(once), 1);
    EXPECT_TRUE(Eventually([&] { return Playing(once) == 0; }));
    // The music started first with the same 0.15 second clip, so it can still be playing now only
    // because it looped.
    EXPECT_EQ(Playing(music), 1);

    // Playing again restarts on the source's one channel rather than adding another.
    music.Play();
    EXPECT_EQ(Voices(music).size(), 1u);
}

TEST_F(SdlAudioDeviceTest, OneShotsOverlapAndStopTakesThemAlong) {
    AudioSource& source = Source("Sfx", longClip_);
    source.Play();
    source.PlayOneShot(longClip_);
    source.PlayOneShot(longClip_, 0.5f);
    const auto voices = Voices(source);
    // The source's own voice comes first, then the one-shots in the order they were started.
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_TRUE(voices[1].oneShot && voices[2].oneShot);
    EXPECT_EQ(Playing(source), 3);
    EXPECT_EQ(voices[1].volume, MIX_MAX_VOLUME);
    // The one-shot's scale of 0.5 takes SDL_mixer's maximum of 128 down to 64.
    EXPECT_EQ(voices[2].volume, MIX_MAX_VOLUME / 2);

    AudioSource& other = Source("Other", longClip_);
    other.Play();
    source.Stop();
    EXPECT_EQ(Playing(source), 0);
    EXPECT_EQ(Playing(other), 1) << "another source's sound is left alone";
}

TEST_F(SdlAudioDeviceTest, MuteKeepsTheSourcePlayingSilently) {
    AudioSource& source = Source("Music", longClip_);
    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(longClip_);
    source.SetMute(true);
    for (const auto& v : Voices(source)) {
        EXPECT_TRUE(v.playing);
        EXPECT_EQ(v.volume, 0);
    }
    source.SetMute(false);
    // 0.8 of 128 is 102.4, which becomes 102: the volume set before muting is back.
    EXPECT_EQ(Voices(source)[0].volume, 102);
    // A source muted before it starts starts silent.
    AudioSource& quiet = Source("Quiet", longClip_);
    quiet.SetMute(true);
    quiet.Play();
    EXPECT_EQ(Voices(quiet)[0].volume, 0);
    EXPECT_TRUE(Voices(quiet)[0].playing);
}

TEST_F(SdlAudioDeviceTest, PauseHoldsEveryVoiceOfTheSourceUntilUnPause) {
    AudioSource& source = Source("Music", longClip_);
    source.Play();
    source.PlayOneShot(longClip_);
    source.Pause();
    for (const auto& v : Voices(source)) EXPECT_TRUE(v.paused);
    source.UnPause();
    for (const auto& v : Voices(source)) EXPECT_FALSE(v.paused);
}

TEST_F(SdlAudioDeviceTest, TurningLoopingOffLetsTheCurrentPassEnd) {
    AudioSource& source = Source("Music", shortClip_);
    source.SetLoop(true);
    source.Play();
    // 400 ms is more than two passes of the 0.15 second clip, so a voice still playing has looped.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ASSERT_EQ(Playing(source), 1);
    source.SetLoop(false);
    EXPECT_TRUE(Eventually([&] { return Playing(source) == 0; }));
}

TEST_F(SdlAudioDeviceTest, ABrokenClipIsReportedOnceAndPlaysNothing) {
    LogCapture log;
    const auto file = files_.Write("bad.wav", "not a sound");
    const AudioClip bad = std::make_shared<const AudioClipAsset>(AudioClipAsset{"bad", file.string(), 1});
    AudioSource& source = Source("Broken", bad);
    source.Play();
    // The second Play must fail quietly: the log is expected to name the file once.
    source.Play();
    EXPECT_EQ(log.Count("bad.wav"), 1);
    EXPECT_TRUE(Voices(source).empty());
}

TEST_F(SdlAudioDeviceTest, ChannelsAreAddedWhenEveryOneIsBusy) {
    AudioSource& source = Source("Crowd", longClip_);
    // SDL_mixer has 8 channels by default; these 40 overlapping five-second sounds must all get
    // one, with none dropped or cut off.
    for (int i = 0; i < 40; ++i) source.PlayOneShot(longClip_);
    EXPECT_EQ(Playing(source), 40);
}

}  // namespace
