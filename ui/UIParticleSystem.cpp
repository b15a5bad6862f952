/*
 * Simulates and draws short-lived round particles. Play resets the clock and emits a burst, Update
 * feeds frame time to Simulate, which moves, removes and emits particles, and Draw paints the
 * survivors. Stopping ends only the emission unless the list is cleared as well.
 */
#include "ui/UIParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/render/Raster.h"

namespace tp {

TP_REGISTER_COMPONENT(UIParticleSystem);

void UIParticleSystem::Fields(FieldReader& f) {
    ui::Graphic::Fields(f);
    f("colors", colors);
    f("startSize", startSize);
    f("startSpeed", startSpeed);
    f("speedVariation", speedVariation);
    f("startLifetime", startLifetime);
    f("gravity", gravity);
    f("emissionRate", emissionRate);
    f("burstCount", burstCount);
    f("duration", duration);
    f("looping", looping);
    f("spreadAngle", spreadAngle);
    f("playOnAwake", playOnAwake);
    f("maxParticles", maxParticles);
}

// Seeds on first use from the instance id, so the same id repeats the same sequence.
float UIParticleSystem::Random01() {
    if (!m_seeded) {
        m_random.seed(static_cast<uint32_t>(InstanceId() * 2654435761u + 977u));
        m_seeded = true;
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random);
}

void UIParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void UIParticleSystem::OnDisable() { Stop(true); }

void UIParticleSystem::Play() {
    m_playing = true;
    m_time = 0.0f;
    m_carry = 0.0f;
    Emit(burstCount);
}

void UIParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) m_particles.clear();
}

void UIParticleSystem::Emit(int count) {
    // Only the free room below maxParticles is filled; the excess is dropped, not postponed.
    count = std::min(count, std::max(0, maxParticles - ParticleCount()));
    for (int i = 0; i < count; ++i) {
        Particle p;
        // A spread of 60 gives angles from 60 to 120 degrees, with 90 pointing up.
        float angle = 90.0f + (Random01() - 0.5f) * std::clamp(spreadAngle, 0.0f, 360.0f);
        float speed = startSpeed * (1.0f + (Random01() * 2.0f - 1.0f) * speedVariation);
        p.velocity = Vec2{1, 0}.Rotated(angle) * speed;
        // A lifetime of 1.5 becomes 1.125 to 1.875 s; the lower bound keeps the division in Draw
        // away from zero.
        p.lifetime = std::max(startLifetime * (0.75f + 0.5f * Random01()), 1e-3f);
        p.size = startSize;
        p.color = colors.empty() ? m_color
                                 : colors[std::min(colors.size() - 1, static_cast<size_t>(Random01() * colors.size()))];
        m_particles.push_back(p);
    }
}

void UIParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Living particles have already been moved and aged above, so they play out after emission
    // ends.
    if (!m_playing) return;
    m_time += dt;
    if (!looping && m_time >= duration) {
        m_playing = false;
        return;
    }
    // The fraction is carried over: at rate 25 and steps of 0.1 s, 2.5 emits 2, then 0.5 + 2.5
    // emits 3. The small tolerance catches sums that rounding leaves just below a whole number.
    m_carry += std::max(emissionRate, 0.0f) * dt;
    int n = static_cast<int>(std::floor(m_carry + 1e-4f));
    m_carry -= static_cast<float>(n);
    Emit(n);
}

void UIParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void UIParticleSystem::Draw(const ui::DrawContext& ctx) {
    if (ctx.maskPass) return;
    for (const Particle& p : m_particles) {
        Color c = p.color;
        c.a *= ctx.alpha * (1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
        if (c.a <= 0.0f) continue;
        ctx.raster.FillCircle(p.position, p.size * 0.5f, c, ctx.localToPixel);
    }
}

}  // namespace tp
