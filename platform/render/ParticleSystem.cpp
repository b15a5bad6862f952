/*
 * Emits, ages and draws round particles. Play resets the cycle clock and the emission carry;
 * Update passes the frame time to Simulate, which moves the particles, drops the dead ones and
 * then emits new ones; Draw paints what is left at its world position. Emission by rate and by
 * burst both end in Emit, which holds the particle cap.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Raster.h"

namespace tp {

TP_REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() : m_random(static_cast<uint32_t>(InstanceId() * 2654435761u + 12345u)) {}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Play on a paused, running system only resumes it: the clock and the carry stay as they were
    // and no burst is emitted. A pause set while stopped falls through to a full start.
    if (m_paused && m_playing) {
        m_paused = false;
        return;
    }
    m_paused = false;
    m_playing = true;
    m_time = 0.0f;
    m_emitCarry = 0.0f;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    m_paused = false;
    if (clear) m_particles.clear();
}

void ParticleSystem::Pause() { m_paused = true; }

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random); }

void ParticleSystem::EmitOne() {
    Transform* t = GetTransform();
    Particle p;
    p.position = t ? t->Position() : Vec2{};
    float spread = Mathf::Clamp(spreadAngle, 0.0f, 360.0f);
    float angle = (t ? t->Rotation() : 0.0f) + 90.0f + (Random01() - 0.5f) * spread;
    p.velocity = Vec2{1, 0}.Rotated(angle) * startSpeed;
    // The floor keeps the age / lifetime division in Draw away from zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    m_particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    // Negative once maxParticles drops below the living count; the loop then runs zero times.
    int room = std::max(maxParticles, 0) - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (m_paused || !(dt > 0)) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity is stepped before position, so the new speed already counts: from rest with
        // gravity 10 and dt 0.1, velocity becomes -1 and the particle falls 0.1.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so dead particles free room under the cap within the same
    // step.
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      m_particles.end());
    if (!m_playing) return;
    float emitTime = dt;
    m_time += dt;
    if (!looping && m_time >= duration) {
        // With duration 5, a step of 0.25 from 4.9 reaches 5.15 and emits for 0.1.
        emitTime = std::max(0.0f, dt - (m_time - duration));  // emit only up to the end of the duration
        m_emitCarry += std::max(emissionRate, 0.0f) * emitTime;
        Emit(static_cast<int>(std::floor(m_emitCarry + 1e-4f)));
        m_emitCarry = 0.0f;
        if (m_particles.empty()) m_playing = false;
        m_time = duration;
        return;
    }
    if (looping && duration > 0 && m_time >= duration) m_time = std::fmod(m_time, duration);
    // At rate 10 and dt 0.25 the carry becomes 2.5: two particles now, 0.5 kept, three next time.
    m_emitCarry += std::max(emissionRate, 0.0f) * emitTime;
    int n = static_cast<int>(std::floor(m_emitCarry + 1e-4f));  // float steps must not lose a particle
    m_emitCarry -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::OnDisable() {
    // A hidden effect is reset: nothing lingers when it is shown again.
    Stop(true);
}

void ParticleSystem::Draw(RenderContext& ctx) {
    for (const Particle& p : m_particles) {
        Color c = p.color;
        if (fadeOut) c.a *= 1.0f - Mathf::Clamp01(p.age / p.lifetime);
        if (c.a <= 0) continue;
        ctx.raster.FillCircle(p.position, p.size * 0.5f, c, ctx.worldToPixel);
    }
}

void ParticleSystem::Fields(FieldReader& f) {
    Renderable::Fields(f);
    f("startColor", startColor, kColorRange);
    f("startSize", startSize, kSizeRange);
    f("startSpeed", startSpeed, kSpeedRange);
    f("startLifetime", startLifetime, kDurationRange);
    f("gravity", gravity, kSpeedRange);
    f("emissionRate", emissionRate, Range{0.0f, 10000.0f});
    f("burstCount", burstCount, kCountRange);
    f("duration", duration, kDurationRange);
    f("looping", looping);
    f("playOnAwake", playOnAwake);
    f("maxParticles", maxParticles, kCountRange);
    f("spreadAngle", spreadAngle, kAngleRange);
    f("fadeOut", fadeOut);
}

}  // namespace tp
