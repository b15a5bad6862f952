#include "ui/UILevelProgress.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/MDebug.h"
#include "core/levels/LevelControllerBase.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(UILevelProgressBar);
TP_REGISTER_COMPONENT(UILevelProgressOld);
TP_REGISTER_COMPONENT(UILevelProgressNew);

// --- One element -----------------------------------------------------------------------------------

void UILevelProgressBar::Fields(FieldReader& f) {
    f("imgColor", imgColor);
    f("imgGlow", imgGlow);
    f("txtLevel", txtLevel);
}

void UILevelProgressBar::SetColor(Color c) {
    if (ui::Image* img = imgColor.Get()) img->SetColor(c);
    ResetGlow();
}

void UILevelProgressBar::ResetGlow() {
    ui::Image* glow = imgGlow.Get();
    if (!glow) return;
    Tweens::KillAll(glow->GetTransform());
    Tweens::KillAll(glow);
    glow->GetTransform()->SetLocalScale({1.0f, 1.0f});
    glow->SetAlpha(0.0f);
    glow->GetGameObject()->SetActive(false);
}

void UILevelProgressBar::SetLevel(int lvl) {
    if (ui::Text* t = txtLevel.Get()) t->SetText(std::to_string(lvl));
}

void UILevelProgressBar::ShowResult(Color c) {
    if (ui::Image* img = imgColor.Get()) img->SetColor(c);
    ui::Image* glow = imgGlow.Get();
    if (!glow) return;
    Transform* t = glow->GetTransform();
    Tweens::KillAll(t);
    Tweens::KillAll(glow);
    glow->GetGameObject()->SetActive(true);
    t->SetLocalScale({3.0f, 3.0f});
    glow->SetColor({c.r, c.g, c.b, 0.0f});
    Tweens::Scale(t, 1.0f, 0.1f);
    Ref<ui::Image> ref(glow);
    Tweens::To(glow, [glow] { return glow->Alpha(); }, [glow](float a) { glow->SetAlpha(a); }, 1.0f, 0.1f).OnComplete([ref] {
        if (ui::Image* g = ref.Get()) g->GetGameObject()->SetActive(false);
    });
}

void UILevelProgressBar::SetScale() { GetTransform()->SetLocalScale({1.3f, 1.3f}); }
void UILevelProgressBar::ResetScale() { GetTransform()->SetLocalScale({1.0f, 1.0f}); }

// --- The strip -------------------------------------------------------------------------------------

void UILevelProgressBase::Fields(FieldReader& f) {
    f("txtChapter", txtChapter);
    f("m_HighColor", m_HighColor);
    f("m_WrongColor", m_WrongColor);
    f("m_LowColor", m_LowColor);
    f("m_MediumColor", m_MediumColor);
    f("m_CurrentColor", m_CurrentColor);
}

void UILevelProgressBase::Awake() { m_canvasGroup.Reset(GetComponent<CanvasGroup>()); }

void UILevelProgressBase::OnDestroy() { Unsubscribe(); }

void UILevelProgressBase::Unsubscribe() {
    if (auto c = m_levelController.lock()) c->OnProgressBarActionEvent.Remove(this, &UILevelProgressBase::OnUserMadeDecision);
}

void UILevelProgressBase::SetLevel(int chapter, int level) {
    GameManager* gm = GameManager::Instance();
    std::shared_ptr<LevelControllerBase> controller = gm ? gm->LevelController : nullptr;
    if (controller) {
        // Never twice on one controller, however often the panel is shown.
        controller->OnProgressBarActionEvent.Remove(this, &UILevelProgressBase::OnUserMadeDecision);
        controller->OnProgressBarActionEvent.Add(this, &UILevelProgressBase::OnUserMadeDecision);
    }
    m_levelController = controller;
    if (ui::Text* t = txtChapter.Get()) t->SetText(MDebug::Format(Localizator::Get("chapter_x"), {std::to_string(chapter + 1)}));
    SetupElements(chapter, level);
}

void UILevelProgressBase::SetCurrentElement(UILevelProgressBar* element) {
    m_currentElement.Reset(element);
    if (!element) return;
    element->SetColor(m_CurrentColor);
    element->SetScale();
}

void UILevelProgressBase::OnUserMadeDecision(int, bool result) {
    Log::Info("UI LEVEL PROGRESS: User Made Decision!");
    UILevelProgressBar* element = m_currentElement.Get();
    if (!element) return;
    GameManager* gm = GameManager::Instance();
    bool lastStage = gm && gm->CurrentLevelInfo && gm->CurrentLevelInfo->IsLastStageInLevel();
    Color c = !result ? m_WrongColor : lastStage ? m_HighColor : m_MediumColor;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundMisc(result ? "level_ok" : "level_wrong");
    element->ShowResult(c);
}

void UILevelProgressBase::Show() {
    Log::Info("UI LEVEL PROGRESS: Show!");
    UIManager* ui = UIManager::Instance();
    if (!m_activeView || (ui && ui->IsGameUIHidden())) return;
    if (CanvasGroup* g = m_canvasGroup.Get()) UIAnim::FadeGroup(g, 1.0f, 0.5f);
}

void UILevelProgressBase::Hide() {
    Log::Info("UI LEVEL PROGRESS: Hide!");
    if (m_activeView) return;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
    }
    ClearElements();
}

void UILevelProgressBase::ActivateView() {
    m_activeView = true;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        Tweens::KillAll(g);
        g->SetAlpha(1.0f);
    } else {
        GetGameObject()->SetActive(m_wasActive);
    }
}

void UILevelProgressBase::DeactivateView() {
    m_activeView = false;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
    } else {
        m_wasActive = GetGameObject()->ActiveSelf();
        GetGameObject()->SetActive(false);
    }
}

// --- Fixed bars ------------------------------------------------------------------------------------

void UILevelProgressOld::Fields(FieldReader& f) {
    UILevelProgressBase::Fields(f);
    f("bars", bars);
}

void UILevelProgressOld::SetupElements(int chapter, int level) {
    ClearElements();
    GameManager* gm = GameManager::Instance();
    ChapterListSettings* list = gm ? gm->ChapterSettings() : nullptr;
    const ChapterListSettings::Chapter* ch = list ? list->GetChapter(chapter) : nullptr;
    size_t levels = ch ? ch->Levels.size() : 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        UILevelProgressBar* bar = bars[i].Get();
        if (!bar) continue;
        bool shown = levels > i;
        bar->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        int n = ch->Levels[i].Number;
        bar->SetLevel(n + 1);
        bar->SetColor(n < level ? m_HighColor : m_LowColor);
        if (n == level) SetCurrentElement(bar);
    }
}

void UILevelProgressOld::ClearElements() {
    for (const auto& b : bars)
        if (UILevelProgressBar* bar = b.Get()) bar->ResetScale();
}

// --- Made elements ---------------------------------------------------------------------------------

void UILevelProgressNew::Fields(FieldReader& f) {
    UILevelProgressBase::Fields(f);
    f("sectionGroup", sectionGroup);
    f("elementWithNumber", elementWithNumber);
    f("elementWithoutNumber", elementWithoutNumber);
}

void UILevelProgressNew::SetupElements(int, int) { ClearElements(); }

void UILevelProgressNew::ClearElements() {
    if (!m_currentElement) return;
    for (const auto& e : m_elements)
        if (UILevelProgressBar* bar = e.Get()) Destroy(bar->GetGameObject());
    m_elements.clear();
}

UILevelProgressBar* UILevelProgressNew::Make(const std::shared_ptr<Template>& tmpl) {
    World* w = World::Current();
    GameObject* go = (tmpl && w) ? w->Instantiate(*tmpl, sectionGroup.Get()) : nullptr;
    UILevelProgressBar* bar = go ? go->GetComponent<UILevelProgressBar>() : nullptr;
    if (!bar) {
        Log::Error("UI LEVEL PROGRESS: the element template makes no UILevelProgressBar");
        return nullptr;
    }
    go->GetTransform()->SetLocalPosition({0.0f, 0.0f});
    m_elements.push_back(Ref<UILevelProgressBar>(bar));
    return bar;
}

void UILevelProgressNew::AddActiveElement(int currentLevel, int level) {
    UILevelProgressBar* bar = Make(elementWithNumber);
    if (!bar) return;
    bar->SetLevel(level);
    bar->SetColor(level - 1 < currentLevel ? m_HighColor : m_LowColor);
    if (level == currentLevel + 1) SetCurrentElement(bar);
}

void UILevelProgressNew::AddHiddenElement(int currentLevel, int level) {
    UILevelProgressBar* bar = Make(elementWithoutNumber);
    if (!bar) return;
    bar->SetColor(level - 1 < currentLevel ? m_HighColor : m_LowColor);
}

}  // namespace tp
