/*
 * Plays numbered clips from three tables, music on its own source and effects spread over several,
 * so that one sound can be stopped or replaced without touching the rest. Awake settles which copy
 * of the object survives, Start raises both sound switches, and Update watches only for the moment
 * an advert appears or goes. Music has two independent states: paused or playing, and muted or
 * audible. The pause calls and the advert handling change the first, BGMControl the second.
 */
#include "game/shell/AudioManager.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"

void AudioManager::Awake() {
    world().DontDestroyOnLoad(gameObject());
    // The player from an earlier scene is already there and keeps playing; this newcomer goes.
    if (world().FindAllWithTag("Player").size() > 1) world().Destroy(gameObject());
}

void AudioManager::Start() {
    isBGMPlaying = true;
    isSoundPlaying = true;
}

// The music holds while a full-screen advert covers the game and goes on from where it was after; music
// that was already paused stays paused.
void AudioManager::Update() {
    // Only a change of this value gets past the next line, so the music is paused or resumed once
    // per advert and not on every frame.
    const bool covered = platform::Engine::Current().ads.Showing() != platform::ads::FullScreenAd::None;
    if (covered == coveredByAdvert_) return;
    coveredByAdvert_ = covered;
    if (covered) {
        // Remembers whether this advert is what stopped the music. Without it, closing the advert
        // would also start music that PauseBGM had stopped earlier.
        pausedForAdvert_ = bgmSrc && bgmSrc->isPlaying();
        if (pausedForAdvert_) bgmSrc->Pause();
    } else if (pausedForAdvert_) {
        pausedForAdvert_ = false;
        if (bgmSrc) bgmSrc->UnPause();
    }
}

void AudioManager::ChangeBGM(int n) {
    // Asking for the current track neither restarts nor resumes it. curBGMId begins at 0, so
    // ChangeBGM(0) before any other change does nothing.
    if (n == curBGMId) return;
    // A negative n becomes a huge index in the cast, so at() throws for it as for one past the
    // end, and curBGMId keeps its old value.
    bgmSrc->SetClip(BGMClips.at(static_cast<std::size_t>(n)));
    bgmSrc->Play();
    curBGMId = n;
}

void AudioManager::PauseBGM() { bgmSrc->Pause(); }

void AudioManager::PlayBGM() { bgmSrc->Play(); }

void AudioManager::PlayBtnClickSnd(int n) {
    btnClickSrc->PlayOneShot(clips.at(static_cast<std::size_t>(n)), 1);
}

// Draws on the same clips table as PlayBtnClickSnd but on another source, so StopSounds does not
// cut it off.
void AudioManager::PlayAtOnce(int n) { specialSrc1->PlayOneShot(clips.at(static_cast<std::size_t>(n)), 1); }

void AudioManager::PlayAtOnce1(int n) { specialSrc2->PlayOneShot(clips.at(static_cast<std::size_t>(n)), 1); }

void AudioManager::PlayParticle1Snd(int n) {
    particleSrc1->SetClip(particleClips.at(static_cast<std::size_t>(n)));
    particleSrc1->Play();
}

void AudioManager::PlayParticle2Snd(int n) {
    particleSrc2->SetClip(particleClips.at(static_cast<std::size_t>(n)));
    particleSrc2->Play();
}

void AudioManager::StopSounds() { btnClickSrc->Stop(); }

void AudioManager::StopSounds2() { particleSrc2->Stop(); }

bool AudioManager::BGMControl(int n) {
    // The switch starts on, so BGMControl(1) mutes and returns false; a following BGMControl(0)
    // mutes again and still returns false.
    if (n != 0) isBGMPlaying = !isBGMPlaying;
    bgmSrc->SetMute(!isBGMPlaying);
    return isBGMPlaying;
}

bool AudioManager::SoundControl(int n) {
    if (n != 0) isSoundPlaying = !isSoundPlaying;
    // Muted sources go on playing, so a running loop is heard again when sound comes back on.
    for (const Source& s : {btnClickSrc, settingClickSrc, dropSrc, revealSrc, fireSrc, levelFinishSrc,
                            particleSrc1, particleSrc2, specialSrc1, specialSrc2})
        s->SetMute(!isSoundPlaying);
    return isSoundPlaying;
}

void AudioManager::Describe(platform::TypeBuilder<AudioManager>& t) {
    t.Field("bgmSrc", &AudioManager::bgmSrc)
        .Field("btnClickSrc", &AudioManager::btnClickSrc)
        .Field("settingClickSrc", &AudioManager::settingClickSrc)
        .Field("revealSrc", &AudioManager::revealSrc)
        .Field("dropSrc", &AudioManager::dropSrc)
        .Field("fireSrc", &AudioManager::fireSrc)
        .Field("levelFinishSrc", &AudioManager::levelFinishSrc)
        .Field("particleSrc1", &AudioManager::particleSrc1)
        .Field("particleSrc2", &AudioManager::particleSrc2)
        .Field("specialSrc1", &AudioManager::specialSrc1)
        .Field("specialSrc2", &AudioManager::specialSrc2)
        .Field("BGMClips", &AudioManager::BGMClips)
        .Field("clips", &AudioManager::clips)
        .Field("particleClips", &AudioManager::particleClips)
        .Method("ChangeBGM", &AudioManager::ChangeBGM)
        .Method("PauseBGM", &AudioManager::PauseBGM)
        .Method("PlayBGM", &AudioManager::PlayBGM)
        .Method("PlayBtnClickSnd", &AudioManager::PlayBtnClickSnd)
        .Method("PlayAtOnce", &AudioManager::PlayAtOnce)
        .Method("PlayAtOnce1", &AudioManager::PlayAtOnce1)
        .Method("PlayParticle1Snd", &AudioManager::PlayParticle1Snd)
        .Method("PlayParticle2Snd", &AudioManager::PlayParticle2Snd)
        .Method("StopSounds", &AudioManager::StopSounds)
        .Method("StopSounds2", &AudioManager::StopSounds2)
        .Method("BGMControl", &AudioManager::BGMControl)
        .Method("SoundControl", &AudioManager::SoundControl);
}
