#pragma once
/// The shark behind the fish: it swims, lunges now and then, and knocks down the stones it
/// touches (a knocked stone falls and no longer hurts the fish).
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class Animator;

class PixelFlappyShark : public Component {
public:
    static constexpr const char* ANIMATION_SWIM = "swim";
    static constexpr const char* ANIMATION_EAT = "eat";

    /// Home taken from where it stands; then it waits 1.5 units behind it.
    void Setup();
    void StartGame();
    /// Back 1.5 units behind its home, still.
    void StopGame();
    /// Local position zero.
    void Clear();

    bool IsStarted() const { return m_gameStarted; }
    const std::string& CurrentAnimation() const { return m_animCurrent; }
    Vec2 Home() const { return m_startPosition; }

    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void PlayAnimation();

    Ref<Animator> m_anim;
    bool m_gameStarted = false;
    std::string m_animCurrent;
    float m_animTime = 0.0f;
    float m_animTimeCurrent = 0.0f;
    Vec2 m_startPosition{};
};

}  // namespace tp
