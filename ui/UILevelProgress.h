#pragma once
/// The chapter progress strip of the in-level top bar: one element per level of the chapter, the
/// current one enlarged and coloured by the result of each decision. Two variants: fixed bars
/// placed in the data (`UILevelProgressOld`) and elements made from templates (`UILevelProgressNew`).
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/UIViews.h"

namespace tp {

class CanvasGroup;
class LevelControllerBase;
class Template;
namespace ui {
class Image;
class Text;
}  // namespace ui

class UILevelProgressBar : public Component {
public:
    Ref<ui::Image> imgColor;
    Ref<ui::Image> imgGlow;
    Ref<ui::Text> txtLevel;

    void SetColor(Color c);
    void ResetGlow();
    void SetLevel(int lvl);
    /// Takes the colour with a glow that shrinks in and fades over 0.1 s.
    void ShowResult(Color c);
    void SetScale();
    void ResetScale();

    void Fields(FieldReader& f) override;
};

class UILevelProgressBase : public Component, public IActivatableView {
public:
    Ref<ui::Text> txtChapter;
    Color m_HighColor{0.07f, 0.8f, 0.0f, 1.0f};
    Color m_WrongColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color m_LowColor{0.4f, 0.4f, 0.4f, 1.0f};
    Color m_MediumColor{0.96f, 0.89f, 0.31f, 1.0f};
    Color m_CurrentColor{0.7f, 0.7f, 0.7f, 1.0f};

    bool ActiveView() const override { return m_activeView; }
    void ActivateView() override;
    void DeactivateView() override;
    /// Listens to the level's controller, names the chapter and sets the elements up.
    virtual void SetLevel(int chapter, int level);
    virtual void SetCurrentElement(UILevelProgressBar* element);
    virtual void SetupElements(int chapter, int level) { (void)chapter, (void)level; }
    virtual void OnUserMadeDecision(int stage, bool result);
    virtual void Show();
    virtual void Hide();
    virtual void ClearElements() {}

    UILevelProgressBar* CurrentElement() const { return m_currentElement.Get(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    Ref<CanvasGroup> m_canvasGroup;
    std::weak_ptr<LevelControllerBase> m_levelController;
    Ref<UILevelProgressBar> m_currentElement;
    bool m_activeView = true;
    bool m_wasActive = true;

private:
    void Unsubscribe();
};

class UILevelProgressOld : public UILevelProgressBase {
public:
    std::vector<Ref<UILevelProgressBar>> bars;

    void SetupElements(int chapter, int level) override;
    void ClearElements() override;
    void Fields(FieldReader& f) override;
};

class UILevelProgressNew : public UILevelProgressBase {
public:
    Ref<Transform> sectionGroup;
    std::shared_ptr<Template> elementWithNumber;
    std::shared_ptr<Template> elementWithoutNumber;

    void SetupElements(int chapter, int level) override;
    void ClearElements() override;
    /// `level` counts from 1.
    void AddActiveElement(int currentLevel, int level);
    void AddHiddenElement(int currentLevel, int level);
    size_t ElementCount() const { return m_elements.size(); }
    void Fields(FieldReader& f) override;

private:
    UILevelProgressBar* Make(const std::shared_ptr<Template>& tmpl);
    std::vector<Ref<UILevelProgressBar>> m_elements;
};

}  // namespace tp
