#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilder.h"

// The game's one audio player. It lives on the object tagged "Player", which survives scene loads; a
// scene that brings another one gets rid of it again, so the music never restarts between scenes.
// Components never call it directly: they go through their scene's SettingsManager.
class AudioManager : public platform::Component {
public:
    using Source = platform::Ref<platform::AudioSource>;

    Source bgmSrc;
    Source btnClickSrc;  // also the one StopSounds stops
    Source settingClickSrc;
    Source revealSrc;
    Source dropSrc;
    Source fireSrc;
    Source levelFinishSrc;
    Source particleSrc1;
    Source particleSrc2;
    Source specialSrc1;
    Source specialSrc2;
    std::vector<platform::AudioClip> BGMClips;
    std::vector<platform::AudioClip> clips;
    std::vector<platform::AudioClip> particleClips;
    int curBGMId = 0;
    bool isBGMPlaying = false;
    bool isSoundPlaying = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ChangeBGM(int n);
    void PauseBGM();
    void PlayBGM();
    void PlayBtnClickSnd(int n);
    void PlayAtOnce(int n);
    void PlayAtOnce1(int n);
    void PlayParticle1Snd(int n);
    void PlayParticle2Snd(int n);
    void StopSounds();
    void StopSounds2();
    // n = 0 re-applies the switch without turning it.
    bool BGMControl(int n);
    bool SoundControl(int n);

    static void Describe(platform::TypeBuilder<AudioManager>& t);

private:
    bool coveredByAdvert_ = false;
    bool pausedForAdvert_ = false;
};
