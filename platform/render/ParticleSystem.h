#pragma once
/// A simple particle effect: round particles emitted from the object's position at a rate and in
/// bursts, flying at a start speed in a spread of directions around the object's up axis, pulled
/// by gravity, living `startLifetime` game seconds and optionally fading out. Particles live in
/// world space. Its own random stream, so effects never disturb the game's random sequence.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Renderable.h"

namespace tp {

class ParticleSystem : public Renderable {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        Color color;
    };

    ParticleSystem();

    /// Starts (or restarts the duration of) emission; the burst is emitted at once.
    void Play();
    /// Stops emitting; living particles play out unless `clear`.
    void Stop(bool clear = false);
    /// Holds emission and particle motion until Play.
    void Pause();
    /// Removes every living particle.
    void Clear() { m_particles.clear(); }
    /// Emits `count` particles now, whether playing or not (capped by maxParticles).
    void Emit(int count);
    /// True from Play until Stop, or until a non-looping system has used up its duration and its
    /// particles have died.
    bool IsPlaying() const { return m_playing; }
    bool IsPaused() const { return m_paused; }
    /// True while playing or while particles are alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }

    // Settings (the names of the data fields).
    Color startColor = Color::White();
    float startSize = 0.1f;      ///< diameter, world units
    float startSpeed = 2.0f;     ///< world units per second
    float startLifetime = 1.0f;  ///< game seconds
    float gravity = 0.0f;        ///< world units per second squared, pulling down (negative y)
    float emissionRate = 10.0f;  ///< particles per second while playing
    int burstCount = 0;          ///< particles emitted at each Play
    float duration = 5.0f;       ///< seconds of emission per cycle
    bool looping = true;
    bool playOnAwake = true;     ///< plays whenever the component becomes enabled on an active object
    int maxParticles = 1000;
    float spreadAngle = 360.0f;  ///< degrees of the emission cone around the up axis
    bool fadeOut = true;         ///< alpha goes to 0 over each particle's life

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Draw(RenderContext& ctx) override;
    void Fields(FieldReader& f) override;

    /// Advances the simulation by `dt` game seconds (Update does it each frame).
    void Simulate(float dt);
    /// Makes emission directions and speeds repeatable.
    void SetSeed(uint32_t seed) { m_random.seed(seed); }

private:
    float Random01();
    void EmitOne();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0.0f;         // seconds into the current cycle
    float m_emitCarry = 0.0f;    // fractional particles owed by the rate
    std::mt19937 m_random;
};

}  // namespace tp
