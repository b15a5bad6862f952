#pragma once
/// The scissors game's panel: picture buttons that open with an animation, the cutting progress,
/// a device picture faded in when cutting begins, and the final animation with the cut pieces.
#include <memory>
#include <string>
#include <vector>

#include "core/SmartValue.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class Animator;
class AnimatorEventCatcher;
class CanvasGroup;
class IdleTimer;
class Sprite;
namespace ui {
class Image;
class Text;
}

/// The progress indicator: a fill that only rises and a percentage that follows the latest value.
class UIProgressCutter : public Component {
public:
    Ref<ui::Image> imgFill;
    Ref<ui::Text> txtValue;
    /// Fill per second.
    float m_speed = 2.0f;

    /// Fill 0, text "0%".
    void Setup();
    /// Stores min(val, 1) and shows it as a whole percentage.
    void SetValue(float val);
    void Show();
    void Hide();
    float CurrentValue() const { return m_currentValue; }
    bool IsShown() const { return m_shown; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    float m_currentValue = 0.0f;
    bool m_shown = false;
    Ref<CanvasGroup> m_canvasGroup;
};

class UIPanelLevelScissors : public Component {
public:
    /// The buttons' current animation has ended.
    Event<> OnCompleteAnimationEvent;
    Ref<GameObject> container;
    Ref<CanvasGroup> device;
    Ref<UIProgressCutter> progressUI;
    /// States "show", "hide" and "final".
    Ref<Animator> buttonsAnimator;
    std::vector<Ref<ui::Image>> buttons;
    Ref<IdleTimer> _idleTimer;

    void Show();
    void Hide();
    void HideUnknownButtons();
    void ShowUnknownButtons();
    void ShowDevice();
    void HideDevice();
    void StartScissors();
    void SetProgress(float value) { _progressValue.SetValue(value); }
    /// The pictures go on the buttons, in order, as far as both lists reach; then "final".
    void ShowFinalAnimation(const std::vector<std::shared_ptr<Sprite>>& pictures);
    void HideProgress();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCompleteAnimation(const std::string& clip);
    void ListenClipEnd();
    void OnProgressChanged(float v);

    Ref<AnimatorEventCatcher> m_eventCatcher;
    SmartValue<float> _progressValue;
    bool m_listening = false;
};

}  // namespace tp
