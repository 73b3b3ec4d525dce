/*
 * Checks AudioSource against a HeadlessAudioDevice, which records what it is told as a list of
 * AudioEvents instead of making sound. Sources reach the device through the global set by
 * AudioDevice::Use, which the fixture installs and removes around each test. Tests read two
 * things: the event list, for what reached the device, and isPlaying, for what the source itself
 * believes as the world clock moves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

using namespace platform;
using testing::ElementsAre;
using testing::Field;

namespace {

// The length is in seconds and decides when a clip that does not loop stops counting as playing.
AudioClip Clip(const char* name, float length) {
    return std::make_shared<AudioClipAsset>(AudioClipAsset{name, std::string(name) + ".wav", length});
}

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() { AudioDevice::Use(&device); }
    // This body runs before the members are destroyed, so the global no longer points at the
    // device when it goes away.
    ~AudioSourceTest() override { AudioDevice::Use(nullptr); }

    AudioSource& Source(const char* name, AudioClip clip, bool loop = false) {
        AudioSource& s = world.CreateObject(name).AddComponent<AudioSource>();
        s.SetClip(std::move(clip));
        s.SetLoop(loop);
        return s;
    }
    // Moves the clock without running any updates, so isPlaying has to follow from the time alone.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.time.Advance(1.0f / 60);
    }
    std::vector<AudioAction> Actions() const {
        std::vector<AudioAction> a;
        for (const AudioEvent& e : device.Events()) a.push_back(e.action);
        return a;
    }

    // Declared before the device, which is constructed with this world's clock.
    World world;
    HeadlessAudioDevice device{world.time};
};

TEST_F(AudioSourceTest, OneShotOverlapsTheMusicOnTheSameSource) {
    AudioSource& music = Source("bgmSrc", Clip("theme", 30), true);
    // Setting the loop flag in Source already produced an event; clearing it leaves the two that
    // follow for the count below.
    device.Clear();
    Run(3);
    music.Play();
    music.PlayOneShot(Clip("pop", 0.2f), 0.5f);

    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(device.Started("bgmSrc", "theme"));
    EXPECT_TRUE(device.Started("bgmSrc", "pop"));
    EXPECT_TRUE(device.Started("bgmSrc"));
    EXPECT_FALSE(device.Started("dropSrc"));
    EXPECT_EQ(device.LastClip("bgmSrc"), "pop");
    EXPECT_EQ(device.LastClip("dropSrc"), "");
    ASSERT_EQ(device.Events().size(), 2u);
    const AudioEvent& oneShot = device.Events()[1];
    EXPECT_EQ(oneShot.action, AudioAction::OneShot);
    EXPECT_EQ(oneShot.frame, 3);
    EXPECT_FLOAT_EQ(oneShot.volume, 0.5f);
    // The one-shot takes the source's own volume along.
    music.SetVolume(0.5f);
    music.PlayOneShot(Clip("pop", 0.2f), 0.5f);
    // The source's volume and the one-shot's are multiplied: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(device.Events().back().volume, 0.25f);
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingAndOnlyChangesReachTheDevice) {
    AudioSource& music = Source("bgmSrc", Clip("theme", 2), true);
    music.Play();
    music.SetMute(true);
    music.SetMute(true);  // the sound switch re-applies its state on every scene
    // Ten seconds, five times the clip's length, show that a muted loop does not run out.
    Run(600);
    EXPECT_TRUE(music.isPlaying());
    music.SetMute(false);
    // The repeated SetMute(true) leaves no second Mute in the list.
    EXPECT_THAT(Actions(),
                ElementsAre(AudioAction::Loop, AudioAction::Play, AudioAction::Mute, AudioAction::Unmute));
    EXPECT_TRUE(device.Events()[2].muted);

    // A source muted before it starts plays muted.
    AudioSource& drop = Source("dropSrc", Clip("drop", 1));
    drop.SetMute(true);
    drop.Play();
    EXPECT_TRUE(device.Events().back().muted);
}

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthInUnscaledTimeCountingPauses) {
    AudioSource& once = Source("dropSrc", Clip("drop", 1));
    AudioSource& paused = Source("revealSrc", Clip("reveal", 1));
    AudioSource& looping = Source("fireSrc", Clip("fire", 1), true);
    world.time.timeScale = 0;  // a paused game still hears its clips end
    once.Play();
    paused.Play();
    looping.Play();
    Run(20);
    // 20 of the clip's 60 frames have been played at this point, and the 30 frames of the pause do
    // not count towards them.
    paused.Pause();
    EXPECT_FALSE(paused.isPlaying());
    Run(30);
    paused.UnPause();
    // 20 + 30 + 9 makes 59 frames for the unpaused clip, one short of its second.
    Run(9);
    EXPECT_TRUE(once.isPlaying());
    Run(1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(paused.isPlaying());
    // The paused clip has had 20 + 9 + 1 = 30 frames; these 29 bring it to 59, and the next one
    // ends it.
    Run(29);
    EXPECT_TRUE(paused.isPlaying());
    Run(1);
    EXPECT_FALSE(paused.isPlaying());
    EXPECT_TRUE(looping.isPlaying());

    once.Play();  // from the start again
    Run(59);
    EXPECT_TRUE(once.isPlaying());
    // The clip field changes what the next Play starts, not what plays now.
    once.SetClip(Clip("long", 10));
    // This is the 60th frame, and the clip ends on its own length of 1 s despite the 10 s clip now
    // in the field.
    Run(1);
    EXPECT_FALSE(once.isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsWhatSoundsAndEnablingPlaysOnAwake) {
    // Created dormant so that the clip and playOnAwake are in place before GoLive starts it.
    SceneObject& holder = world.CreateObject("bgmSrc", nullptr, true);
    AudioSource& music = holder.AddComponent<AudioSource>();
    music.SetClip(Clip("theme", 30));
    music.playOnAwake = true;
    Source("dropSrc", Clip("drop", 1));
    world.GoLive(holder);
    EXPECT_TRUE(music.isPlaying());

    holder.SetActive(false);
    EXPECT_FALSE(music.isPlaying());
    // Becoming active again plays the clip anew, which accounts for the second Play in the list
    // below.
    holder.SetActive(true);
    music.SetEnabled(false);
    // A disabled source cannot start, and the silent one was never told to stop.
    LogCapture log;
    music.Play();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(log.Contains("'bgmSrc' is disabled or inactive"));
    // Going live, deactivating, reactivating and disabling give one event each; the refused Play
    // adds none.
    EXPECT_THAT(device.Events(), ElementsAre(Field(&AudioEvent::action, AudioAction::Play),
                                             Field(&AudioEvent::action, AudioAction::Stop),
                                             Field(&AudioEvent::action, AudioAction::Play),
                                             Field(&AudioEvent::action, AudioAction::Stop)));
    for (const AudioEvent& e : device.Events()) EXPECT_EQ(e.source, "bgmSrc");
}

TEST_F(AudioSourceTest, WithoutADeviceSourcesAreSilentButKeepTheirState) {
    // Takes away the device the fixture installed, so the source has to track its playing state by
    // itself.
    AudioDevice::Use(nullptr);
    AudioSource& music = Source("bgmSrc", Clip("theme", 1));
    music.Play();
    music.PlayOneShot(Clip("pop", 1));
    music.SetMute(true);
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(device.Events().empty());
}

TEST(AudioTypes, SourceIsKnownToSceneFilesWithItsFields) {
    RegisterAudioTypes();
    const TypeInfo* type = TypeInfo::Find("AudioSource");
    ASSERT_NE(type, nullptr);
    for (const char* field : {"clip", "loop", "volume", "mute", "playOnAwake"})
        EXPECT_NE(type->FindField(field), nullptr) << field;
    for (const char* method : {"Play", "Stop", "Pause", "UnPause"})
        EXPECT_NE(type->FindMethod(method), nullptr) << method;
}

}  // namespace
