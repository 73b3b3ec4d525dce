/*
 * Tests the audio player through the state of its sources and through the event log of a recording
 * audio device. The player comes from MakePlayer, fully wired but not yet started, and SetUp runs
 * one frame before the test body. The tests then cover the single surviving player, the two mute
 * switches, the change of music track, the effect channels, and music that gives way to an advert.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/AudioRig.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

class AudioManagerTest : public testing::Test {
protected:
    // Declared before the player and the device because both references are taken from it.
    Engine engine{shelltest::NoContent()};
    AudioManager& player = shelltest::MakePlayer(engine);
    HeadlessAudioDevice& audio = engine.recordedAudio;

    void SetUp() override { engine.Frame(0.1f); }

    // Counts from the start of the engine, not from the last call. The source is matched by the
    // object name that MakePlayer gave it.
    int Count(const std::string& source, AudioAction action) const {
        const auto& events = audio.Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const AudioEvent& e) {
            return e.source == source && e.action == action;
        }));
    }
};

TEST_F(AudioManagerTest, TheFirstPlayerStaysAndLaterOnesRemoveThemselves) {
    // Being in the persistent scene is what lets the first player outlive a change of scene.
    EXPECT_EQ(player.gameObject().sceneHandle(), World::kPersistentScene);
    EXPECT_TRUE(player.isBGMPlaying);
    EXPECT_TRUE(player.isSoundPlaying);

    AudioManager& newcomer = shelltest::MakePlayer(engine, "AudioPlayer2");
    // The Ref turns false when its object is destroyed, so it can still be asked after the frame
    // in which the newcomer goes. The plain reference must not be used by then.
    Ref<SceneObject> second(newcomer.gameObject());
    engine.Frame(0.1f);
    EXPECT_FALSE(second);
    EXPECT_EQ(engine.world.FindAllWithTag("Player").size(), 1u);
    EXPECT_EQ(engine.world.FindWithTag("Player"), &player.gameObject());
}

TEST_F(AudioManagerTest, TheSwitchesTurnOnlyWithANonZeroArgument) {
    struct Step {
        int n;
        bool on;
    };
    // Each step holds the argument and the state expected after it. Zero only reports the state
    // and other values flip it, whatever their size or sign, so 7 turns the switch off and -1
    // turns it on again. The last step leaves both switches on, which the checks after the loop
    // start from.
    const Step steps[] = {{0, true}, {1, false}, {0, false}, {1, true}, {7, false}, {-1, true}};
    for (const Step& s : steps) {
        EXPECT_EQ(player.BGMControl(s.n), s.on) << "music " << s.n;
        EXPECT_EQ(player.bgmSrc->mute(), !s.on);
        EXPECT_EQ(player.SoundControl(s.n), s.on) << "sound " << s.n;
        for (const Ref<AudioSource>& src :
             {player.btnClickSrc, player.settingClickSrc, player.dropSrc, player.revealSrc, player.fireSrc,
              player.levelFinishSrc, player.particleSrc1, player.particleSrc2, player.specialSrc1,
              player.specialSrc2})
            EXPECT_EQ(src->mute(), !s.on) << src->gameObject().name;
    }
    // The sound switch leaves the music alone and the other way round.
    player.SoundControl(1);
    EXPECT_FALSE(player.bgmSrc->mute());
    player.BGMControl(1);
    EXPECT_TRUE(player.dropSrc->mute());
    EXPECT_TRUE(player.bgmSrc->mute());
}

TEST_F(AudioManagerTest, ChangeBGMSwitchesTracksButNeverRestartsTheSameOne) {
    player.ChangeBGM(0);  // 0 is the track it starts with
    EXPECT_EQ(Count("bgmSrc", AudioAction::Play), 0);
    player.ChangeBGM(2);
    EXPECT_EQ(audio.LastClip("bgmSrc"), "music2");
    player.ChangeBGM(2);
    // Still one: the second request for track 2 found it current and started nothing.
    EXPECT_EQ(Count("bgmSrc", AudioAction::Play), 1);
    EXPECT_EQ(player.curBGMId, 2);

    player.BGMControl(1);
    player.ChangeBGM(1);  // with music off the track still changes, silently
    EXPECT_EQ(audio.LastClip("bgmSrc"), "music1");
    // Muting silences a source without stopping it. The start is still logged, marked as muted,
    // and the source counts as playing.
    EXPECT_TRUE(audio.Events().back().muted);
    EXPECT_TRUE(player.bgmSrc->isPlaying());
}

TEST_F(AudioManagerTest, EffectChannels) {
    player.PlayParticle1Snd(4);
    player.PlayParticle1Snd(5);  // replaces what the channel played
    EXPECT_EQ(player.particleSrc1->clip()->name, "particle5");
    EXPECT_EQ(Count("particleSrc1", AudioAction::Play), 2);
    player.PlayParticle2Snd(3);
    EXPECT_EQ(audio.LastClip("particleSrc2"), "particle3");

    player.PlayAtOnce(1);
    player.PlayAtOnce(2);  // one-shots overlap
    player.PlayAtOnce1(5);
    player.PlayBtnClickSnd(0);
    // Both one-shots are logged on the same source, and the second does not replace the first as
    // Play does on a particle channel.
    EXPECT_EQ(Count("specialSrc1", AudioAction::OneShot), 2);
    EXPECT_EQ(audio.LastClip("specialSrc2"), "clip5");
    EXPECT_EQ(audio.LastClip("btnClickSrc"), "clip0");
    EXPECT_EQ(player.specialSrc1->clip()->name, "specialSrc1-clip");  // a one-shot leaves the clip alone

    player.StopSounds();
    player.StopSounds2();
    EXPECT_EQ(Count("btnClickSrc", AudioAction::Stop), 1);
    EXPECT_EQ(Count("particleSrc2", AudioAction::Stop), 1);
    // The two stop calls together leave the first particle channel alone.
    EXPECT_EQ(Count("particleSrc1", AudioAction::Stop), 0);
}

TEST_F(AudioManagerTest, MusicHoldsUnderAFullScreenAdvertAndGoesOnAfter) {
    auto interstitial = engine.ads.CreateInterstitial("unit");
    interstitial->LoadAd(ads::AdRequest());
    engine.Frame(1);
    // Taken before the loop so that only the starts made inside it are counted.
    const int plays = Count("bgmSrc", AudioAction::Play);
    for (const bool playing : {true, false}) {
        if (playing) player.PlayBGM();
        else player.PauseBGM();
        // Loads an advert again for each pass and gives it a second to arrive before it is shown.
        interstitial->LoadAd(ads::AdRequest());
        engine.Frame(1);
        interstitial->Show();
        engine.Frame(0.1f);
        EXPECT_FALSE(player.bgmSrc->isPlaying()) << playing;
        ASSERT_TRUE(engine.ads.CloseShowing());
        engine.Frame(0.1f);
        EXPECT_EQ(player.bgmSrc->isPlaying(), playing) << "paused music stays paused";
    }
    // The one extra start is the PlayBGM call of the first pass. Going on after the advert must
    // not be logged as another start.
    EXPECT_EQ(Count("bgmSrc", AudioAction::Play), plays + 1) << "the music goes on, it does not start again";
}

TEST_F(AudioManagerTest, MusicPausesAndStartsAgain) {
    player.PlayBGM();
    EXPECT_TRUE(player.bgmSrc->isPlaying());
    player.PauseBGM();
    EXPECT_FALSE(player.bgmSrc->isPlaying());
    player.PlayBGM();
    EXPECT_TRUE(player.bgmSrc->isPlaying());
}

}  // namespace
