/*
 * Emits particles, then ages and moves them frame by frame in one vector capped by maxParticles.
 * Play and the steady rate both go through Emit, which applies the cap. Update moves what is
 * already out before it emits what is due, so a new particle first moves in the following frame.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace platform {
namespace {
// Frame steps summed in float: a half-second particle must be gone after thirty 1/60 s frames.
constexpr float kTimeEpsilon = 1e-5f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
}  // namespace

// The particles, playing_ and emitDue_ are left out and take their defaults, so a clone starts
// idle. A new setting must be added here by hand, or clones lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      sprite(other.sprite),
      startSpeed(other.startSpeed),
      direction(other.direction),
      spread(other.spread),
      gravity(other.gravity),
      lifetime(other.lifetime),
      fade(other.fade),
      startSize(other.startSize),
      maxParticles(other.maxParticles),
      emitOnPlay(other.emitOnPlay),
      rate(other.rate),
      playOnAwake(other.playOnAwake) {}

// A negative limit counts as 0; cast directly to size_t it would ask for an enormous reservation.
void ParticleSystem::Reserve() {
    // Once, unless scene data or code raised the limit since.
    particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
}

// Live particles stay, so a second Play adds its burst to the first.
void ParticleSystem::Play() {
    playing_ = true;
    emitDue_ = 0;
    Emit(emitOnPlay);
}

void ParticleSystem::Emit(int count) {
    Reserve();
    // With a limit of 100 and 95 particles out, Emit(10) adds 5.
    const int room = std::max(0, maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    const Vector3 origin = transform().position();
    // The default direction (0, 1) is 90 degrees; an object turned by 90 then shoots at 180, to
    // the left.
    const float heading =
        std::atan2(direction.y, direction.x) + transform().eulerAngles().z * kRadiansPerDegree;
    const float halfSpread = spread * 0.5f * kRadiansPerDegree;
    Random& random = world().random;
    for (int i = 0; i < count; ++i) {
        const float angle = heading + random.Range(-halfSpread, halfSpread);
        particles_.push_back({.position = origin,
                              .velocity = {std::cos(angle) * startSpeed, std::sin(angle) * startSpeed},
                              .lifetime = lifetime,
                              .size = startSize});
    }
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitDue_ = 0;
    particles_.clear();
}

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Update() {
    const float dt = world().time.deltaTime;
    // The index advances only past survivors, because the particle moved into a gap still needs
    // its own step.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime - kTimeEpsilon) {
            // Order does not matter to the drawing, so the last one fills the gap.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position = p.position + Vector3{p.velocity.x * dt, p.velocity.y * dt, 0};
        p.alpha = fade ? 1 - p.age / p.lifetime : 1;
        ++i;
    }
    if (!playing_) return;
    if (rate > 0) {
        // At rate 50 and 1/60 s frames, 0.83 is owed first and nothing leaves; the next frame
        // reaches 1.67, emits one and keeps 0.67. Particles refused by the cap are not owed again.
        emitDue_ += rate * dt;
        const int due = static_cast<int>(emitDue_);
        emitDue_ -= static_cast<float>(due);
        Emit(due);
    } else if (particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("sprite", &ParticleSystem::sprite)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("fade", &ParticleSystem::fade)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emitOnPlay", &ParticleSystem::emitOnPlay)
        .Field("rate", &ParticleSystem::rate)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Method("Play", &ParticleSystem::Play)
        .Method("Emit", &ParticleSystem::Emit)
        .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace platform
