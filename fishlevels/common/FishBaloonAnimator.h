#pragma once
/// The thought balloon beside the hero fish: at random intervals it opens, shows a flashing exit
/// sign and closes again. It runs by itself from the level's start and stops for good when the
/// level processor asks the balloons to stop (the player's first click); a processor may change
/// its skin and start it again.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class SkeletonAnimation;
class LevelProcessorBase;

class FishBaloonAnimator : public Component {
public:
    enum class eBaloonSide { Left = 0, Right = 1 };

    /// A countdown of a random span; raises OnTimeEvent once when the span is exceeded.
    class RandomizedTimer {
    public:
        Event<> OnTimeEvent;
        /// Span uniform in [min, max] seconds, from 0, running.
        void Start(float min, float max);
        /// Not running, back to 0.
        void Stop();
        void Pause() { m_timing = false; }
        void Resume() { m_timing = true; }
        /// Not running, and the event at once.
        void StopTimer();
        void Update(float seconds);

        float TimeCurrent() const { return m_timeCurrent; }
        float TimeSpan() const { return m_timeSpan; }
        bool IsTiming() const { return m_timing; }

    private:
        float m_timeCurrent = 0.0f;
        float m_timeSpan = 0.0f;
        bool m_timing = false;
    };

    /// The exit sign's skeleton (may be empty).
    Ref<SkeletonAnimation> skeletonSign;
    /// Which way the balloon opens.
    eBaloonSide baloonSide = eBaloonSide::Left;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// (Re)starts the cycle: the first opening comes on the next frame when `immediate`, else
    /// after a random 1 to 3 s.
    void StartAnimation(bool immediate);
    /// The processor's stop: unsubscribes from it and stops (an open balloon closes).
    void StopBubbleAnimation();
    void SetSkin(const std::string& skin);

    bool IsShown() const { return m_shown; }
    bool IsActivated() const { return m_activate; }
    const RandomizedTimer& Timer() const { return *m_timer; }

private:
    void OnTimer();
    void OnBaloonComplete(const std::string& clip);
    void Stop();
    void ShowSign();
    void HideSign();
    const char* StartClip() const;
    const char* EndClip() const;

    Ref<SkeletonAnimation> skeletonBaloon;
    std::unique_ptr<RandomizedTimer> m_timer;
    bool m_shown = false;
    bool m_activate = false;
    bool m_listening = false;
    bool m_stoppedEarly = false;
    Ref<LevelProcessorBase> m_lvlProcessor;
};

}  // namespace tp
