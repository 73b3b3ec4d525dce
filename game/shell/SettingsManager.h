#pragma once

#include <vector>

#include "game/shell/AudioManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// The settings panel of a scene ("SettingPanel"): the gear button that opens the music and sound
// switches, and the sound entry points every other component plays through. The audio player is found
// 0.3 s into the scene; until then every sound asked for is skipped.
class SettingsManager : public platform::Component {
public:
    platform::Ref<platform::SceneObject> settingsBtn;
    platform::Ref<platform::SceneObject> btnsMask;
    platform::Ref<platform::SceneObject> btns;
    platform::Ref<platform::SceneObject> bgmBtn;
    platform::Ref<platform::SceneObject> soundBtn;
    // Music on, music off, sound on, sound off.
    std::vector<platform::Sprite> btnSprs;
    float rotSpeed = 0;  // degrees per frame
    bool isSettingsOpen = false;
    bool isRotating = false;
    platform::Ref<AudioManager> audioMngr;

    void Start() override;
    void Update() override;

    void GetAudioManager();
    void SettingsControl();
    void EnableSettingsBtn();
    void BGMControl(int n);
    void SoundControl(int n);

    void BtnClickSnd();
    void DropSnd();
    void RevealSnd();
    void LevelFinishSnd();
    // For a step or screen that can end before the audio player is found: the finish sound now, or as
    // soon as the player is found, so it is never lost.
    void LevelFinishSndWhenHeard();
    void FireSnd();
    void StopFire();
    void PlayParticleSnd(int n);
    void PlayParticleSnd2(int n);
    void PlayAtOnce(int n);
    void PlayAtOnce1(int n);
    void StopSounds();
    void StopSounds2();

    // Unlike the sound entry points these expect the audio player to be there.
    void PlayBGM();
    void PauseBGM();
    void ChangeBGM(int n);

    // The panel every step and menu plays its sounds through: the one on "SettingPanel". Empty, with one
    // error line, when the scene has none.
    static platform::Ref<SettingsManager> FindInScene(const platform::World& world);

    static void Describe(platform::TypeBuilder<SettingsManager>& t);

private:
    void SetGearEnabled(bool on);

    bool finishSndOwed_ = false;
};
