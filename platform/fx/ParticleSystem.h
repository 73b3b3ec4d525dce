#pragma once

#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/fx/Particle.h"

namespace platform {

template <class T>
class TypeBuilder;

// Simple sprite particles: bursts (Play, Emit) and an optional steady rate while playing. Storage for
// maxParticles is reserved once; emitting past it drops the extra particles. Directions come from the
// world's Random, so a seeded world repeats its effects. Particles move in scaled time, in the component's
// own Update.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    // A clone gets the settings, not the particles.
    ParticleSystem(const ParticleSystem& other);

    Sprite sprite;
    float startSpeed = 2;     // world units per second
    Vector2 direction{0, 1};  // in the object's frame, so it turns with the object's rotation
    float spread = 30;        // degrees: the full width of the cone around `direction`
    float gravity = 0;        // world units per second², downwards
    float lifetime = 1;       // seconds
    bool fade = true;         // alpha runs from 1 to 0 over a particle's life
    float startSize = 0.2f;   // world units
    int maxParticles = 100;
    int emitOnPlay = 10;
    float rate = 0;  // particles per second from Play until Stop; 0 for a single burst
    bool playOnAwake = false;

    // Emits the `emitOnPlay` burst and starts the steady rate.
    void Play();
    void Emit(int count);
    // Ends the effect at once: emission stops and the particles go.
    void Stop();
    // From Play until Stop, or, for a single burst, until its last particle has died.
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<ParticleSystem>& t);

private:
    void Reserve();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitDue_ = 0;  // fraction of a particle owed by the steady rate
};

}  // namespace platform
