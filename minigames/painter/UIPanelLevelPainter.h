#pragma once
/// The painter's own panel in the level scene: a progress bar over all easels with a point between
/// each two, a pulsing hint that invites the player to paint, and a tutorial hand.
#include <memory>
#include <vector>

#include "platform/Component.h"

namespace tp {

class Animator;
class CanvasGroup;
class RectTransform;
namespace ui {
class Image;
class Text;
}

/// One point of the bar: empty until its easel is done.
class UIProgressPainterItem : public Component {
public:
    Ref<GameObject> pointBG;
    Ref<GameObject> pointFG;
    void Setup();
    void DoAnimationPoint();
    void Fields(FieldReader& f) override;
};

/// The progress bar over all easels; the fill only rises.
class UIProgressPainterNew : public Component {
public:
    Ref<ui::Image> imgFill;
    Ref<RectTransform> rootPoints;
    std::vector<Ref<GameObject>> items;
    float m_speed = 2.0f;

    void Setup();
    /// Points at the borders between `count` easels.
    void CreateSeparators(int count);
    /// Rising values only.
    void SetValue(float value);
    void Show();
    void Hide(bool immediate);
    void DoProgressPointAnimation(int index);
    float Target() const { return m_currentValue; }
    bool IsShown() const { return m_shown; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    float m_currentValue = 0.0f;
    bool m_shown = false;
    Ref<CanvasGroup> m_canvasGroup;
};

/// The older bar with a percentage label and separators made from a template.
class UIProgressPainter : public Component {
public:
    Ref<ui::Image> imgFill;
    Ref<ui::Text> txtValue;
    Ref<RectTransform> SeparatorsField;
    std::shared_ptr<class Template> SeparatorPrefab;
    float m_speed = 2.0f;

    void Setup();
    void CreateSeparators(int count);
    void SetValue(float value);
    void Show();
    void Hide();
    int SeparatorCount() const { return static_cast<int>(m_separators.size()); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    std::vector<Ref<GameObject>> m_separators;
    float m_currentValue = 0.0f;
    bool m_shown = false;
    Ref<CanvasGroup> m_canvasGroup;
};

class UIPaintTutorHand : public Component {
public:
    Ref<Animator> animHand;
    Ref<GameObject> container;
    void ShowPaintHand();
    void ShowCurlHand();
    void HidePaintHand() { HideContainer(); }
    void HideCurlHand() { HideContainer(); }
    void HideContainer();
    bool IsShown() const;
    void Fields(FieldReader& f) override;
    void Awake() override;
};

class UIPanelLevelPainter : public Component {
public:
    /// Above this overall progress the paint hand no longer shows.
    static constexpr float kPaintHandUntil = 0.07f;

    Ref<GameObject> container;
    Ref<UIProgressPainterNew> progress;
    Ref<UIPaintTutorHand> tutorHand;
    Ref<ui::Text> txtTapToPaint;

    float Progress() const { return m_progress; }
    void Show();
    void Hide();
    void Setup();
    void CreateSeparators(int easels);
    void SetProgress(float value);
    void AddProgress(float amount);
    void ShowProgress();
    void HideProgress(bool immediate);
    void DoProgressPointAnimation(int index);
    /// Once per level: the label pulses and the paint hand shows.
    void ShowTapToPaint();
    void HideTapToPaint();
    void ShowPaintHand();
    void ShowCurlHand();
    void HideCurlHand();
    void HidePaintHand();
    void EnableCamera();
    void DisableCamera();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    float m_progress = 0.0f;
};

}  // namespace tp
