#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"

using namespace platform;

namespace {

AudioClip Clip(const char* name, float length) {
    return std::make_shared<AudioClipAsset>(AudioClipAsset{name, std::string(name) + ".wav", length});
}

EngineConfig NoContent() {
    EngineConfig c;
    c.contentDir = "/nonexistent-content";
    return c;
}

// The window opens its sound device after the first frame; the menu music started on that frame must be
// heard all the same, and only what still plays is handed over.
TEST(LateAudioDeviceTest, WhatPlaysWhenADeviceArrivesGoesOnThatDevice) {
    RegisterEngineTypes();
    Engine engine(NoContent());
    AudioSource& music = engine.world.CreateObject("Music").AddComponent<AudioSource>();
    music.SetClip(Clip("music_menu", 30));
    music.SetLoop(true);
    AudioSource& click = engine.world.CreateObject("Click").AddComponent<AudioSource>();
    click.SetClip(Clip("click", 0.1f));
    AudioSource& quiet = engine.world.CreateObject("Quiet").AddComponent<AudioSource>();
    quiet.SetClip(Clip("sizzle", 5));
    music.Play();
    click.Play();
    engine.Frame(0.5f);  // the click has ended, the music goes on

    HeadlessAudioDevice speakers(engine.world.time);
    engine.UseAudioDevice(&speakers);
    EXPECT_TRUE(speakers.Started("Music", "music_menu"));
    EXPECT_FALSE(speakers.Started("Click"));
    EXPECT_FALSE(speakers.Started("Quiet"));
    // Installing the same device again hands nothing over twice.
    engine.UseAudioDevice(&speakers);
    EXPECT_EQ(speakers.Starts("Music"), 1);
    engine.UseAudioDevice(nullptr);
}

}  // namespace
