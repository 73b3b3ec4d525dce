/*
 * Runs the gear and its two switches, and passes sound requests on to the scene's audio player.
 * Start schedules GetAudioManager, which fills audioMngr; the sound methods test that reference
 * and do nothing while it is empty. SettingsControl starts a turn of the gear, Update carries it
 * on frame by frame, and EnableSettingsBtn ends it.
 */
#include "game/shell/SettingsManager.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// Throws with the object's name, so a switch set up without an Image is reported by name and
// callers can use the result without a test.
platform::Image& ImageOf(const platform::SceneObject& object) {
    auto* image = object.GetComponent<platform::Image>();
    if (!image) throw platform::MissingReference("'" + object.name + "' has no Image");
    return *image;
}

}  // namespace

// The method is named by a string, which has to stay the same as its entry in Describe.
void SettingsManager::Start() { Invoke("GetAudioManager", 0.3f); }

void SettingsManager::Update() {
    // A fixed step per frame: the gear turns as far on a slow device as on a fast one, just slower.
    if (isRotating) settingsBtn->transform().localEulerAngles.z += rotSpeed;
}

void SettingsManager::GetAudioManager() {
    platform::SceneObject* player = world().FindWithTag("Player");
    // Without a "Player" object audioMngr stays empty, and an owed finish sound stays owed.
    if (!player) return;
    audioMngr = player->GetComponent<AudioManager>();
    // Show the switches as they are without turning them.
    BGMControl(0);
    SoundControl(0);
    // The flag is cleared before playing, so the owed sound is heard once even if GetAudioManager
    // runs again. A player object without an AudioManager leaves it set.
    if (finishSndOwed_ && audioMngr) {
        finishSndOwed_ = false;
        LevelFinishSnd();
    }
}

// Opens or closes the switches. The gear is disabled for the 0.8 s until EnableSettingsBtn, so a
// second tap cannot reverse an animation half way.
void SettingsManager::SettingsControl() {
    SetGearEnabled(false);
    isRotating = true;
    auto* animator = btns->GetComponent<platform::Animator>();
    if (!animator) throw platform::MissingReference("'" + btns->name + "' has no Animator");
    if (!isSettingsOpen) {
        animator->Play("SettingsAnimIn");
        rotSpeed = -5;
    } else {
        animator->Play("SettingsAnimOut");
        rotSpeed = 5;
    }
    // Flipped at once, not when the animation ends; the next tap reads it to choose between the
    // two animations and the direction of the turn.
    isSettingsOpen = !isSettingsOpen;
    Invoke("EnableSettingsBtn", 0.8f);
    if (audioMngr) audioMngr->settingClickSrc->Play();
}

void SettingsManager::EnableSettingsBtn() {
    SetGearEnabled(true);
    isRotating = false;
}

void SettingsManager::SetGearEnabled(bool on) {
    auto* button = settingsBtn->GetComponent<platform::Button>();
    if (!button) throw platform::MissingReference("'" + settingsBtn->name + "' has no Button");
    button->SetEnabled(on);
}

// The audio player applies n and returns the state that results, so the picture follows the player
// and not a copy kept here. GetAudioManager passes 0 just to refresh the picture.
void SettingsManager::BGMControl(int n) {
    if (!audioMngr) return;
    const bool on = audioMngr->BGMControl(n);
    ImageOf(*bgmBtn).sprite = btnSprs.at(on ? 0 : 1);
}

void SettingsManager::SoundControl(int n) {
    if (!audioMngr) return;
    const bool on = audioMngr->SoundControl(n);
    // Entries 2 and 3 follow the two music pictures, so btnSprs needs four entries in that order;
    // at() throws when one is missing.
    ImageOf(*soundBtn).sprite = btnSprs.at(on ? 2 : 3);
}

void SettingsManager::BtnClickSnd() {
    if (audioMngr) audioMngr->btnClickSrc->Play();
}

void SettingsManager::DropSnd() {
    if (audioMngr) audioMngr->dropSrc->Play();
}

void SettingsManager::RevealSnd() {
    if (audioMngr) audioMngr->revealSrc->Play();
}

void SettingsManager::LevelFinishSnd() {
    if (audioMngr) audioMngr->levelFinishSrc->Play();
}

// The debt is a flag and not a count: two requests before the player is found still give one
// sound, played by GetAudioManager.
void SettingsManager::LevelFinishSndWhenHeard() {
    if (audioMngr) return LevelFinishSnd();
    finishSndOwed_ = true;
}

void SettingsManager::FireSnd() {
    if (audioMngr) audioMngr->fireSrc->Play();
}

// Stops the same source that FireSnd starts.
void SettingsManager::StopFire() {
    if (audioMngr) audioMngr->fireSrc->Stop();
}

// Here and in the methods below n goes through unchanged; its meaning belongs to AudioManager.
void SettingsManager::PlayParticleSnd(int n) {
    if (audioMngr) audioMngr->PlayParticle1Snd(n);
}

void SettingsManager::PlayParticleSnd2(int n) {
    if (audioMngr) audioMngr->PlayParticle2Snd(n);
}

void SettingsManager::PlayAtOnce(int n) {
    if (audioMngr) audioMngr->PlayAtOnce(n);
}

void SettingsManager::PlayAtOnce1(int n) {
    if (audioMngr) audioMngr->PlayAtOnce1(n);
}

void SettingsManager::StopSounds() {
    if (audioMngr) audioMngr->StopSounds();
}

void SettingsManager::StopSounds2() {
    if (audioMngr) audioMngr->StopSounds2();
}

void SettingsManager::PlayBGM() { audioMngr->PlayBGM(); }

void SettingsManager::PauseBGM() { audioMngr->PauseBGM(); }

void SettingsManager::ChangeBGM(int n) { audioMngr->ChangeBGM(n); }

platform::Ref<SettingsManager> SettingsManager::FindInScene(const platform::World& world) {
    const platform::SceneObject* panel = world.Find("SettingPanel");
    // A missing panel and a panel without the component both end as null, so they share one error
    // line and callers have one case to test.
    auto* settings = panel ? panel->GetComponent<SettingsManager>() : nullptr;
    if (!settings) platform::Log::Error("No active \"SettingPanel\" with a SettingsManager in the scene");
    return settings;
}

// These strings are the names scene data binds to, so renaming one breaks its bindings.
// LevelFinishSndWhenHeard is not listed and is there for code to call.
void SettingsManager::Describe(platform::TypeBuilder<SettingsManager>& t) {
    t.Field("settingsBtn", &SettingsManager::settingsBtn)
        .Field("btnsMask", &SettingsManager::btnsMask)
        .Field("btns", &SettingsManager::btns)
        .Field("bgmBtn", &SettingsManager::bgmBtn)
        .Field("soundBtn", &SettingsManager::soundBtn)
        .Field("btnSprs", &SettingsManager::btnSprs)
        .Field("isSettingsOpen", &SettingsManager::isSettingsOpen)
        .Method("GetAudioManager", &SettingsManager::GetAudioManager)
        .Method("SettingsControl", &SettingsManager::SettingsControl)
        .Method("EnableSettingsBtn", &SettingsManager::EnableSettingsBtn)
        .Method("BGMControl", &SettingsManager::BGMControl)
        .Method("SoundControl", &SettingsManager::SoundControl)
        .Method("BtnClickSnd", &SettingsManager::BtnClickSnd)
        .Method("DropSnd", &SettingsManager::DropSnd)
        .Method("RevealSnd", &SettingsManager::RevealSnd)
        .Method("LevelFinishSnd", &SettingsManager::LevelFinishSnd)
        .Method("FireSnd", &SettingsManager::FireSnd)
        .Method("StopFire", &SettingsManager::StopFire)
        .Method("PlayParticleSnd", &SettingsManager::PlayParticleSnd)
        .Method("PlayParticleSnd2", &SettingsManager::PlayParticleSnd2)
        .Method("PlayAtOnce", &SettingsManager::PlayAtOnce)
        .Method("PlayAtOnce1", &SettingsManager::PlayAtOnce1)
        .Method("StopSounds", &SettingsManager::StopSounds)
        .Method("StopSounds2", &SettingsManager::StopSounds2)
        .Method("PlayBGM", &SettingsManager::PlayBGM)
        .Method("PauseBGM", &SettingsManager::PauseBGM)
        .Method("ChangeBGM", &SettingsManager::ChangeBGM);
}
