/*
 * Checks the panel that plays the game's sounds and switches by passing calls on to an audio
 * player it looks up itself. Each test builds a content-less engine, adds the player and panel in
 * code, moves time with the driver and reads the results from a recording audio device. The lookup
 * succeeds between 0.25 and 0.35 seconds after the panel is made, so tests that need the player
 * advance at least 0.4 seconds before they call anything. Sound calls made earlier do nothing,
 * while music calls throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/shell/AudioRig.h"
#include "platform/headless/TestDriver.h"

using namespace platform;

namespace {

class SettingsManagerTest : public testing::Test {
protected:
    // Declaration order matters here: the driver and the audio reference are both initialised from
    // the engine, so it has to be constructed first and destroyed last.
    Engine engine{shelltest::NoContent()};
    TestDriver driver{engine};
    HeadlessAudioDevice& audio = engine.recordedAudio;

    Sprite Shown(const Ref<SceneObject>& button) const { return button->GetComponent<Image>()->sprite; }
};

struct EntryPoint {
    const char* name;
    std::function<void(SettingsManager&)> call;
    const char* source;
    const char* clip;  // empty: the source's own
};

// Each row pairs one call with the source and clip it should start. Where the call takes a number,
// that number picks the clip: PlayParticleSnd(4) must give "particle4" on particleSrc1.
const EntryPoint kEntryPoints[] = {
    {"BtnClickSnd", [](SettingsManager& s) { s.BtnClickSnd(); }, "btnClickSrc", "btnClickSrc-clip"},
    {"DropSnd", [](SettingsManager& s) { s.DropSnd(); }, "dropSrc", "dropSrc-clip"},
    {"RevealSnd", [](SettingsManager& s) { s.RevealSnd(); }, "revealSrc", "revealSrc-clip"},
    {"LevelFinishSnd", [](SettingsManager& s) { s.LevelFinishSnd(); }, "levelFinishSrc",
     "levelFinishSrc-clip"},
    {"FireSnd", [](SettingsManager& s) { s.FireSnd(); }, "fireSrc", "fireSrc-clip"},
    {"PlayParticleSnd", [](SettingsManager& s) { s.PlayParticleSnd(4); }, "particleSrc1", "particle4"},
    {"PlayParticleSnd2", [](SettingsManager& s) { s.PlayParticleSnd2(3); }, "particleSrc2", "particle3"},
    {"PlayAtOnce", [](SettingsManager& s) { s.PlayAtOnce(1); }, "specialSrc1", "clip1"},
    {"PlayAtOnce1", [](SettingsManager& s) { s.PlayAtOnce1(5); }, "specialSrc2", "clip5"},
};

TEST_F(SettingsManagerTest, SoundsAskedForBeforeThePlayerIsFoundAreSkipped) {
    AudioManager& player = shelltest::MakePlayer(engine);
    SettingsManager& settings = shelltest::MakePanel(engine);
    // Drops whatever was recorded while the objects were built, so that the emptiness check below
    // covers the skipped calls alone.
    audio.Clear();
    driver.Advance(0.25f);
    EXPECT_FALSE(settings.audioMngr);
    for (const EntryPoint& e : kEntryPoints) e.call(settings);
    settings.StopSounds();
    settings.StopSounds2();
    settings.StopFire();
    EXPECT_TRUE(audio.Events().empty());

    // This brings the total to 0.35 seconds, by which time the lookup has succeeded. The same
    // calls that were skipped now have to sound.
    driver.Advance(0.1f);
    ASSERT_TRUE(settings.audioMngr);
    EXPECT_EQ(settings.audioMngr.get(), &player);
    for (const EntryPoint& e : kEntryPoints) {
        // Cleared for each row, because the size check wants exactly one event from this call and
        // would otherwise count the earlier rows too.
        audio.Clear();
        e.call(settings);
        EXPECT_EQ(audio.LastClip(e.source), e.clip) << e.name;
        EXPECT_EQ(audio.Events().size(), 1u) << e.name;
    }
}

TEST_F(SettingsManagerTest, StopsReachTheirSources) {
    shelltest::MakePlayer(engine);
    SettingsManager& settings = shelltest::MakePanel(engine);
    driver.Advance(0.4f);
    struct Stop {
        std::function<void()> call;
        const char* source;
    };
    const Stop stops[] = {{[&] { settings.StopSounds(); }, "btnClickSrc"},
                          {[&] { settings.StopSounds2(); }, "particleSrc2"},
                          {[&] { settings.StopFire(); }, "fireSrc"}};
    for (const Stop& s : stops) {
        audio.Clear();
        s.call();
        // Fatal on purpose: the next two lines index Events()[0], which must exist.
        ASSERT_EQ(audio.Events().size(), 1u) << s.source;
        EXPECT_EQ(audio.Events()[0].source, s.source);
        EXPECT_EQ(audio.Events()[0].action, AudioAction::Stop);
    }
}

TEST_F(SettingsManagerTest, FindingThePlayerShowsTheSwitchesAsTheyAre) {
    AudioManager& player = shelltest::MakePlayer(engine);
    driver.Frame();
    player.BGMControl(1);  // music was switched off in an earlier scene
    SettingsManager& settings = shelltest::MakePanel(engine);
    driver.Advance(0.4f);
    EXPECT_FALSE(player.isBGMPlaying);
    EXPECT_TRUE(player.isSoundPlaying);
    // The sprites are laid out as pairs: 0 and 1 are music on and off, 2 and 3 are sound on and
    // off. Music off with sound on therefore shows 1 and 2.
    EXPECT_EQ(Shown(settings.bgmBtn), settings.btnSprs[1]);
    EXPECT_EQ(Shown(settings.soundBtn), settings.btnSprs[2]);

    settings.BGMControl(1);
    settings.SoundControl(1);
    EXPECT_EQ(Shown(settings.bgmBtn), settings.btnSprs[0]);
    EXPECT_EQ(Shown(settings.soundBtn), settings.btnSprs[3]);
    settings.SoundControl(1);  // twice is back where it was
    EXPECT_EQ(Shown(settings.soundBtn), settings.btnSprs[2]);
    EXPECT_TRUE(player.isSoundPlaying);
}

TEST_F(SettingsManagerTest, WithoutAPlayerNothingSoundsAndTheSwitchesKeepTheirLook) {
    SettingsManager& settings = shelltest::MakePanel(engine);
    // Gives the music button the "off" look beforehand, so a repaint by the panel without a player
    // would show up as a changed sprite.
    settings.bgmBtn->GetComponent<Image>()->sprite = settings.btnSprs[1];
    driver.Advance(1);
    EXPECT_FALSE(settings.audioMngr);
    settings.BGMControl(1);
    settings.DropSnd();
    EXPECT_EQ(Shown(settings.bgmBtn), settings.btnSprs[1]);
    // The sound button was never given a sprite, and it stays without one because nothing repaints
    // it.
    EXPECT_EQ(Shown(settings.soundBtn), nullptr);
    EXPECT_TRUE(audio.Events().empty());
    // The music controls have no such guard: they report the missing player.
    EXPECT_THROW(settings.ChangeBGM(1), MissingReference);
}

TEST_F(SettingsManagerTest, MusicControlsForwardToThePlayer) {
    AudioManager& player = shelltest::MakePlayer(engine);
    SettingsManager& settings = shelltest::MakePanel(engine);
    driver.Advance(0.4f);
    settings.ChangeBGM(2);
    EXPECT_EQ(player.curBGMId, 2);
    settings.PauseBGM();
    EXPECT_FALSE(player.bgmSrc->isPlaying());
    settings.PlayBGM();
    EXPECT_TRUE(player.bgmSrc->isPlaying());
}

TEST_F(SettingsManagerTest, TheGearTurnsFiveDegreesAFrameForPointEightSecondsWhileTheGroupMoves) {
    shelltest::MakePlayer(engine);
    SettingsManager& settings = shelltest::MakePanel(engine);
    driver.Advance(0.5f);
    auto* button = settings.settingsBtn->GetComponent<Button>();
    auto* animator = settings.btns->GetComponent<Animator>();
    Transform& gear = settings.settingsBtn->transform();

    struct Pass {
        const char* state;
        float speed;
        bool openAfter;
    };
    // Opening turns the gear by -5 degrees a frame and closing by +5. The second pass relies on
    // the panel being left open by the first.
    const Pass passes[] = {{"SettingsAnimIn", -5, true}, {"SettingsAnimOut", 5, false}};
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.state);
        audio.Clear();
        const float before = gear.localEulerAngles.z;
        settings.SettingsControl();
        EXPECT_FALSE(button->enabled());
        EXPECT_EQ(animator->GetCurrentState(), p.state);
        EXPECT_EQ(settings.isSettingsOpen, p.openAfter);
        EXPECT_EQ(audio.LastClip("settingClickSrc"), "settingClickSrc-clip");

        driver.Frames(10);
        // The angle is compared as a plain running sum, not wrapped to 0..360: ten opening frames
        // from 0 must read -50, not 310.
        EXPECT_FLOAT_EQ(gear.localEulerAngles.z, before + 10 * p.speed);
        // Stops at 0.78 seconds in all, just short of the end, so the two frames that follow are
        // the ones that cross 0.8 seconds.
        driver.Advance(0.8f - 10 * driver.step() - 0.02f);
        EXPECT_FALSE(button->enabled());
        EXPECT_TRUE(settings.isRotating);
        driver.Frames(2);
        EXPECT_TRUE(button->enabled());
        EXPECT_FALSE(settings.isRotating);
        const float stopped = gear.localEulerAngles.z;
        // 48 frames of 5 degrees make 240. The tolerance of 5.01 lets the turn end one frame early
        // or late.
        EXPECT_NEAR(stopped, before + 48 * p.speed, 5.01f);  // 0.8 s at 60 frames a second
        driver.Frames(5);
        EXPECT_FLOAT_EQ(gear.localEulerAngles.z, stopped);
    }
}

}  // namespace
