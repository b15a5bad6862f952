#pragma once
/// A particle effect drawn on the interface canvas (the fireworks and confetti of the level-end
/// screens), so that it shows over the panels in hierarchy order. Round particles leave the
/// centre of its rectangle at a start speed, within a spread around its up axis, fall with
/// gravity and fade out; units are the canvas's. Its own random stream, so effects never disturb
/// the game's random sequence.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Graphic.h"

namespace tp {

class UIParticleSystem : public ui::Graphic {
public:
    struct Particle {
        Vec2 position;  ///< local units of the rectangle
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 10.0f;
        Color color;
    };

    /// Each particle takes one of these at random (the graphic's own colour when empty).
    std::vector<Color> colors;
    float startSize = 16.0f;
    float startSpeed = 600.0f;
    /// Up to this much slower or faster, at random (a share of the start speed).
    float speedVariation = 0.4f;
    float startLifetime = 1.5f;
    float gravity = 600.0f;
    float emissionRate = 0.0f;
    int burstCount = 40;
    float duration = 1.0f;
    bool looping = false;
    /// Degrees around the up axis of the rectangle.
    float spreadAngle = 60.0f;
    bool playOnAwake = false;
    int maxParticles = 400;

    void Play();
    /// Stops emitting; living particles play out unless `clear`.
    void Stop(bool clear = false);
    bool IsPlaying() const { return m_playing; }
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    void Simulate(float dt);

    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(const ui::DrawContext& ctx) override;
    bool IsRaycastLocationValid(Vec2) const override { return false; }

private:
    float Random01();
    void Emit(int count);
    std::vector<Particle> m_particles;
    std::mt19937 m_random;
    bool m_playing = false;
    float m_time = 0.0f;
    float m_carry = 0.0f;
    bool m_seeded = false;
};

}  // namespace tp
