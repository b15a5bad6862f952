#pragma once
/// Waiting and reward widgets: the panel that counts the first levels down to the bonus level with
/// a bar that fills in steps and a gift for each step, a plain full-screen wait overlay, and a
/// reward-multiplier metronome whose swinging arrow a tap stops.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class Animator;
class Sprite;
namespace ui {
class Image;
class RectMask2D;
class Text;
}  // namespace ui

class UIWaitPanel : public Component {
public:
    Ref<GameObject> container;
    void Show();
    void Hide();
    void Fields(FieldReader& f) override;
    void Awake() override;
};

class UIWaitBonusPanel : public Component {
public:
    struct StateDesc {
        int level = 0;
        std::shared_ptr<Sprite> gift;
        float percents = 0.0f;
        std::string format;
        void Fields(FieldReader& f);
    };

    Ref<GameObject> container;
    Ref<Animator> animator;
    Ref<ui::Text> text;
    Ref<ui::RectMask2D> fill;
    Ref<ui::Image> gift;
    Ref<ui::Image> prev;
    std::vector<StateDesc> states;

    int stateFrom = 0;
    int stateTo = 0;

    void Show();
    void OnShowComplete();
    void OnHideComplete();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateState(int level, const StateDesc& row);
    void SetFill(float percents);
    float FillWidth() const;
    bool m_firstEnable = true;
};

class SwingHelper : public Component {
public:
    float m_speed = 5.0f;
    float m_maxAngle = 60.0f;
    float m_highlightAngle = 30.0f;
    std::vector<Ref<Transform>> m_multipliers;
    int MaxMultiplier = 10000;
    int Multiplier = 1;

    void Pause();
    void Resume() { m_locked = false; }
    bool IsPaused() const { return m_locked; }
    int ZoneIndex() const { return m_mulIndex; }
    /// One frame of the swing at `seconds` since the start.
    void Swing(double seconds);

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

private:
    bool m_locked = false;
    int m_mulIndex = 0;
    double m_startTime = 0.0;
};

class MetronomeController : public Component, public IPointerDownHandler {
public:
    Ref<SwingHelper> m_Arrow;
    std::function<void()> OnMetronomeCompleteEvent;

    void Show();
    void Hide();
    void OnPointerDown(PointerEventData& e) override;

    void Fields(FieldReader& f) override;
};

/// A screen's use of the metronome (on the level-complete panel): it shows the metronome with its top
/// multiplier and, when the player stops the arrow on more than x1, the coin counter counts at that
/// factor until the level now current ends (there: the next level). The screen's clips call
/// `ShowMetronome` and `HideMetronome` on the object this component shares with their animator.
class UIMetronomeBonus : public Component {
public:
    Ref<MetronomeController> metronome;
    /// Shown once the bonus is won; may be empty.
    Ref<GameObject> wonLabel;
    int maxMultiplier = 2;

    void ShowMetronome();
    void HideMetronome();
    void OnMetronomeComplete();

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
};

}  // namespace tp
