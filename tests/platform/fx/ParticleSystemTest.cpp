/*
 * Runs particle effects in a bare world at 60 frames a second and compares counts, motion and
 * fading with values worked out by hand. Play emits the first burst and, given a rate, keeps
 * adding particles, while Emit adds some without starting the effect; updates move and expire them
 * in both cases. The last test looks the type and its members up by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/RegisterFxTypes.h"

using namespace platform;

namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& Make(World& w) { return w.CreateObject("sparkle").AddComponent<ParticleSystem>(); }
    void Run(World& w, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Time advances first so that the updates see this frame's step, and starts run before
            // updates.
            w.time.Advance(1.0f / 60);
            w.RunStarts();
            w.RunUpdates();
        }
    }
    World world;
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeAndEndsThePlay) {
    ParticleSystem& fx = Make(world);
    fx.emitOnPlay = 12;
    fx.lifetime = 0.5f;
    fx.Play();
    EXPECT_EQ(fx.Particles().size(), 12u);
    EXPECT_TRUE(fx.isPlaying());
    // 0.5 s is 30 frames: the particles are still there after 29 and gone after the 30th. The end
    // of the play is checked one update later.
    Run(world, 29);
    EXPECT_EQ(fx.Particles().size(), 12u);
    EXPECT_TRUE(fx.isPlaying());
    Run(world, 1);
    EXPECT_TRUE(fx.Particles().empty());
    Run(world, 1);
    EXPECT_FALSE(fx.isPlaying());

    // Emit adds particles without starting the effect; Stop clears them.
    fx.Emit(3);
    EXPECT_EQ(fx.Particles().size(), 3u);
    EXPECT_FALSE(fx.isPlaying());
    fx.Stop();
    EXPECT_TRUE(fx.Particles().empty());
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheTurnedDirectionFallAndFade) {
    ParticleSystem& fx = Make(world);
    fx.transform().localPosition = {1, 2, 0};
    fx.transform().localEulerAngles.z = 90;  // (1, 0) now points up
    fx.direction = {1, 0};
    fx.spread = 0;
    fx.startSpeed = 3;
    fx.gravity = 2;
    fx.lifetime = 2;
    fx.startSize = 0.4f;
    fx.Emit(1);
    // 60 frames are 1 s, half the 2 s lifetime, which is why alpha is expected at 0.5.
    Run(world, 60);
    ASSERT_EQ(fx.Particles().size(), 1u);
    const Particle& p = fx.Particles()[0];
    EXPECT_NEAR(p.position.x, 1, 1e-4);
    // The wide tolerance covers the stepping: 60 separate steps instead of a smooth curve shift
    // the fall by about ½ × 2 × 1/60 ≈ 0.017.
    EXPECT_NEAR(p.position.y, 2 + 3 - 1, 0.02);  // speed 3 up, half of 2 × 1² down
    EXPECT_NEAR(p.velocity.y, 3 - 2, 1e-4);
    EXPECT_NEAR(p.alpha, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(p.size, 0.4f);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto velocities = [this](std::uint32_t seed) {
        // Each run gets its own world, so the seed is the only thing that differs; the spread of
        // 120 gives the random numbers something to change.
        World w;
        w.random.InitState(seed);
        ParticleSystem& fx = Make(w);
        fx.spread = 120;
        fx.Emit(20);
        Run(w, 3);
        std::vector<float> v;
        for (const Particle& p : fx.Particles())
            v.insert(v.end(), {p.velocity.x, p.velocity.y, p.position.x});
        return v;
    };
    EXPECT_EQ(velocities(7), velocities(7));
    EXPECT_NE(velocities(7), velocities(8));
}

TEST_F(ParticleSystemTest, SteadyRateNeverGrowsPastTheLimit) {
    ParticleSystem& fx = Make(world);
    fx.maxParticles = 25;
    fx.emitOnPlay = 40;
    fx.rate = 600;
    fx.lifetime = 10;
    fx.Play();
    const Particle* storage = fx.Particles().data();
    EXPECT_EQ(fx.Particles().size(), 25u);
    fx.Stop();
    fx.Play();
    // 600 a second is 10 a frame, and with a 10 s lifetime nothing expires in these 2 s, so
    // without the limit about 1200 particles would join the first burst.
    for (int frame = 0; frame < 120; ++frame) {
        Run(world, 1);
        ASSERT_LE(fx.Particles().size(), 25u);
    }
    EXPECT_EQ(fx.Particles().size(), 25u);
    EXPECT_EQ(fx.Particles().data(), storage);  // the storage reserved at the start is the one in use
    EXPECT_TRUE(fx.isPlaying());
}

TEST_F(ParticleSystemTest, SteadyRateEmitsItsCountOverTime) {
    ParticleSystem& fx = Make(world);
    fx.emitOnPlay = 0;
    fx.rate = 30;
    fx.lifetime = 10;
    fx.Play();
    Run(world, 60);
    // 30 a second for 1 s; one either way allows for rounding in the summed frame times.
    EXPECT_NEAR(static_cast<int>(fx.Particles().size()), 30, 1);
    // Deactivating the object ends the effect.
    fx.gameObject().SetActive(false);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.Particles().empty());
}

TEST(FxTypes, ParticleSystemIsKnownToSceneFiles) {
    RegisterFxTypes();
    const TypeInfo* type = TypeInfo::Find("ParticleSystem");
    ASSERT_NE(type, nullptr);
    for (const char* field : {"sprite", "startSpeed", "spread", "direction", "gravity", "lifetime", "fade",
                              "startSize", "maxParticles", "emitOnPlay", "rate", "playOnAwake"})
        EXPECT_NE(type->FindField(field), nullptr) << field;
    EXPECT_NE(type->FindMethod("Emit"), nullptr);
}

}  // namespace
