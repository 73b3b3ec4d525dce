/*
 * Builds the audio player and the settings panel in code, so that shell tests need no content
 * files. Each builder creates a root object with its component, adds the child objects and then
 * fills the component's public fields. No frame runs in between, so the wiring is complete before
 * the first one, which the caller has to run. The objects belong to the engine's world, and the
 * returned reference is good only as long as its object lives.
 */
#pragma once

#include <string>
#include <vector>

#include "game/shell/AudioManager.h"
#include "game/shell/SettingsManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace shelltest {

inline platform::EngineConfig NoContent() {
    platform::EngineConfig c;
    c.contentDir = "/nonexistent-content";
    return c;
}

inline const std::vector<std::string>& EffectSources() {
    // The order matters: MakePlayer pairs these names with its slots by index.
    static const std::vector<std::string> names{
        "btnClickSrc",    "settingClickSrc", "dropSrc",      "revealSrc",   "fireSrc",
        "levelFinishSrc", "particleSrc1",    "particleSrc2", "specialSrc1", "specialSrc2"};
    return names;
}

// An audio player built the way its prefab is: the player on a root tagged "Player", one child per source,
// each source with a clip named after it.
inline AudioManager& MakePlayer(platform::Engine& engine, const std::string& name = "AudioPlayer") {
    using platform::AudioSource;
    platform::SceneObject& root = engine.world.CreateObject(name);
    root.tag = "Player";
    AudioManager& player = root.AddComponent<AudioManager>();
    // Creates one child with a source and a clip of its own. The child's name identifies the
    // source in the recorded events, and the clip name follows from it: "dropSrc" gets
    // "dropSrc-clip".
    auto source = [&](const std::string& n) {
        platform::SceneObject& o = engine.world.CreateObject(n, &root.transform());
        AudioSource& s = o.AddComponent<AudioSource>();
        s.SetClip(engine.assets.AddClip(n + "-clip", 1));
        return platform::Ref<AudioSource>(s);
    };
    player.bgmSrc = source("bgmSrc");
    player.bgmSrc->SetLoop(true);
    // Must have the same order and length as EffectSources. The loop below runs to the length of
    // that list, so a name added there without a slot here would read past the end of this array.
    AudioManager::Source* slots[] = {&player.btnClickSrc,  &player.settingClickSrc, &player.dropSrc,
                                     &player.revealSrc,    &player.fireSrc,         &player.levelFinishSrc,
                                     &player.particleSrc1, &player.particleSrc2,    &player.specialSrc1,
                                     &player.specialSrc2};
    for (std::size_t i = 0; i < EffectSources().size(); ++i) *slots[i] = source(EffectSources()[i]);
    // Gives tracks "music0" to "music2", so the valid music ids are 0 to 2 and ChangeBGM(2) plays
    // "music2".
    for (int i = 0; i < 3; ++i)
        player.BGMClips.push_back(engine.assets.AddClip("music" + std::to_string(i), 30));
    // Both effect lists have indexes 0 to 5, and the number in a clip's name is its index. A test
    // can therefore tell from the name which entry was played.
    for (int i = 0; i < 6; ++i) {
        player.clips.push_back(engine.assets.AddClip("clip" + std::to_string(i), 0.5f));
        player.particleClips.push_back(engine.assets.AddClip("particle" + std::to_string(i), 0.5f));
    }
    return player;
}

// A settings panel with its gear, switch group and the two switches.
inline SettingsManager& MakePanel(platform::Engine& engine) {
    platform::SceneObject& panel = engine.world.CreateObject("SettingPanel");
    SettingsManager& settings = panel.AddComponent<SettingsManager>();
    auto child = [&](const char* n) { return &engine.world.CreateObject(n, &panel.transform()); };
    platform::SceneObject* gear = child("SettingsBtn");
    gear->AddComponent<platform::Button>();
    platform::SceneObject* group = child("Btns");
    auto& animator = group->AddComponent<platform::Animator>();
    // Only the names are filled in, which is enough to ask which state is current.
    animator.controller.states.resize(3);
    animator.controller.states[0].name = "Idle";
    animator.controller.states[1].name = "SettingsAnimIn";
    animator.controller.states[2].name = "SettingsAnimOut";
    platform::SceneObject* music = child("BgmBtn");
    platform::SceneObject* sound = child("SoundBtn");
    music->AddComponent<platform::Image>();
    sound->AddComponent<platform::Image>();
    settings.settingsBtn = gear;
    settings.btns = group;
    settings.bgmBtn = music;
    settings.soundBtn = sound;
    // The position in this list is the sprite's index: 0 and 1 for music on and off, 2 and 3 for
    // sound on and off.
    for (const char* s : {"musicOn", "musicOff", "soundOn", "soundOff"})
        settings.btnSprs.push_back(engine.assets.AddSprite(s, 10, 10));
    return settings;
}

}  // namespace shelltest
