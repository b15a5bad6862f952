/*
 * Runs the painter level's overlay and hands calls on to its parts, each reached through a
 * reference that may be empty. The panel keeps overall progress as a number; the bar takes it as a
 * target, and its Update lifts the fill towards it frame by frame while the bar is shown. Fades
 * are tweens bound to the object they change, so an object's running tweens are killed before a
 * new fade starts on it. The hand has one container for both gestures, and the label's enabled
 * flag doubles as the record that the hint was given.
 */
#include "minigames/painter/UIPanelLevelPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(UIProgressPainterItem);
TP_REGISTER_COMPONENT(UIProgressPainterNew);
TP_REGISTER_COMPONENT(UIProgressPainter);
TP_REGISTER_COMPONENT(UIPaintTutorHand);
TP_REGISTER_COMPONENT(UIPanelLevelPainter);

namespace {
// The group is passed as the tween's target, which is what lets KillAll on the same group stop the
// fade later.
Tween FadeGroup(CanvasGroup* g, float to, float seconds) {
    return Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds);
}
// Moves the fill by speed times frame time and caps it at the target, so it cannot overshoot. At
// speed 2 and a frame of 1/60 s a step is about 0.033, which takes an empty bar to 0.5 in a
// quarter of a second. A target below the current fill changes nothing.
void RiseFill(ui::Image* fill, float target, float speed) {
    if (fill && target > fill->FillAmount())
        fill->SetFillAmount(std::min(target, fill->FillAmount() + speed * Time::DeltaTime()));
}
// Position of border k when the width is split into count equal parts, measured from the middle of
// the bar. With width 300 and count 3, border 1 lies at 100 - 150 = -50 and border 2 at 200 - 150
// = 50. The count must not be zero; both callers rule that out first.
float BorderX(float width, int count, int k) { return width / static_cast<float>(count) * static_cast<float>(k) - width / 2.0f; }
}  // namespace

// --- A point ----------------------------------------------------------------------------------------

void UIProgressPainterItem::Fields(FieldReader& f) {
    f("pointBG", pointBG);
    f("pointFG", pointFG);
}

void UIProgressPainterItem::Setup() {
    if (pointBG) pointBG->SetActive(true);
    if (pointFG) pointFG->SetActive(false);
}

void UIProgressPainterItem::DoAnimationPoint() {
    if (pointBG) pointBG->SetActive(false);
    if (pointFG) pointFG->SetActive(true);
    Tweens::PunchScale(GetTransform(), {1.1f, 1.1f}, 0.3f, 10, 1.0f);
}

// --- The bar ----------------------------------------------------------------------------------------

void UIProgressPainterNew::Fields(FieldReader& f) {
    f("imgFill", imgFill);
    f("rootPoints", rootPoints);
    f("items", items);
}

void UIProgressPainterNew::Awake() {
    m_canvasGroup = GetComponent<CanvasGroup>();
    // Starts transparent to match m_shown being false.
    if (CanvasGroup* g = m_canvasGroup.Get()) g->SetAlpha(0.0f);
}

void UIProgressPainterNew::Update() {
    // A hidden bar may still be given a higher target; the fill waits and catches up once the bar
    // is shown.
    if (m_shown) RiseFill(imgFill.Get(), m_currentValue, m_speed);
}

void UIProgressPainterNew::SetValue(float value) {
    // Keeps the highest value given so far: 0.4 followed by 0.3 leaves the target at 0.4.
    if (value > m_currentValue) m_currentValue = value;
}

void UIProgressPainterNew::Setup() {
    if (ui::Image* fill = imgFill.Get()) fill->SetFillAmount(0.0f);
    for (auto& it : items)
        if (GameObject* go = it.Get())
            if (auto* item = go->GetComponent<UIProgressPainterItem>()) item->Setup();
}

// Reuses the points already placed in the scene instead of creating new ones. Four easels have
// three inner borders, so the first three items go to -w/4, 0 and w/4 and the rest stay hidden.
void UIProgressPainterNew::CreateSeparators(int count) {
    // Hiding the whole set first keeps points of an earlier, larger count from staying on the bar.
    for (auto& it : items)
        if (GameObject* go = it.Get()) go->SetActive(false);
    if (count < 1) return;
    float w = rootPoints ? rootPoints->GetRect().width : 0.0f;
    // With fewer items than borders the borders at the right end get no point, and the index below
    // stays in range.
    int last = std::min(count - 1, static_cast<int>(items.size()));
    for (int k = 1; k <= last; ++k) {
        // Borders count from 1, items from 0.
        GameObject* go = items[static_cast<size_t>(k - 1)].Get();
        if (!go) continue;
        go->GetTransform()->SetLocalPosition({BorderX(w, count, k), 0.0f});
        go->SetActive(true);
    }
}

void UIProgressPainterNew::Show() {
    // Without this check a repeated call would set the alpha back to zero and fade a visible bar
    // in again.
    if (m_shown) return;
    m_shown = true;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        // A fade-out still running from Hide would write the same alpha as the new fade.
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
        FadeGroup(g, 1.0f, 1.0f);
    }
}

void UIProgressPainterNew::Hide(bool immediate) {
    if (!m_shown) return;
    m_shown = false;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        Tweens::KillAll(g);
        // The fade starts from the current alpha, so hiding halfway through a fade-in does not
        // jump. Immediate hiding uses the same tween with zero length.
        FadeGroup(g, 0.0f, immediate ? 0.0f : 0.3f);
    }
}

void UIProgressPainterNew::DoProgressPointAnimation(int index) {
    // An index without a point is ignored, so a caller may pass the last easel, which has no
    // border after it.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    if (GameObject* go = items[static_cast<size_t>(index)].Get())
        if (auto* item = go->GetComponent<UIProgressPainterItem>()) item->DoAnimationPoint();
}

// --- The older bar ----------------------------------------------------------------------------------

void UIProgressPainter::Fields(FieldReader& f) {
    f("imgFill", imgFill);
    f("txtValue", txtValue);
    f("SeparatorsField", SeparatorsField);
    f("SeparatorPrefab", SeparatorPrefab);
}

void UIProgressPainter::Awake() {
    m_canvasGroup = GetComponent<CanvasGroup>();
    if (CanvasGroup* g = m_canvasGroup.Get()) g->SetAlpha(0.0f);
}

void UIProgressPainter::Update() {
    if (m_shown) RiseFill(imgFill.Get(), m_currentValue, m_speed);
}

void UIProgressPainter::Setup() {
    if (ui::Image* fill = imgFill.Get()) fill->SetFillAmount(0.0f);
    if (ui::Text* t = txtValue.Get()) t->SetText("0%");
}

void UIProgressPainter::SetValue(float value) {
    if (value > m_currentValue) m_currentValue = value;
    // The label shows the passed value as a rounded whole percentage: 0.456 becomes 46%.
    if (ui::Text* t = txtValue.Get()) t->SetText(std::to_string(static_cast<int>(std::round(value * 100.0f))) + "%");
}

void UIProgressPainter::CreateSeparators(int count) {
    // Separators are made once; as soon as one exists, later calls keep the first set whatever
    // their count. Fewer than two parts have no inner border.
    if (!m_separators.empty() || count < 2 || !SeparatorPrefab) return;
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    float w = rt ? rt->GetRect().width : 0.0f;
    // The cast gives both branches the same pointer type. Without a separate field the separators
    // hang directly under the bar.
    Transform* parent = SeparatorsField ? static_cast<Transform*>(SeparatorsField.Get()) : GetTransform();
    for (int k = 1; k < count; ++k) {
        GameObject* go = World::Current()->Instantiate(*SeparatorPrefab, parent);
        if (!go) continue;
        go->GetTransform()->SetLocalPosition({BorderX(w, count, k), 0.0f});
        m_separators.emplace_back(go);
    }
}

void UIProgressPainter::Show() {
    if (m_shown) return;
    m_shown = true;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
        FadeGroup(g, 1.0f, 1.0f);
    }
}

void UIProgressPainter::Hide() {
    if (!m_shown) return;
    m_shown = false;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        Tweens::KillAll(g);
        // This bar vanishes at once, where the newer one fades.
        g->SetAlpha(0.0f);
    }
}

// --- The hand ---------------------------------------------------------------------------------------

void UIPaintTutorHand::Fields(FieldReader& f) {
    f("animHand", animHand);
    f("container", container);
}

void UIPaintTutorHand::Awake() { HideContainer(); }

void UIPaintTutorHand::HideContainer() {
    if (container) container->SetActive(false);
}

// Reads the container's own flag, so there is no second state to keep in step with it.
bool UIPaintTutorHand::IsShown() const { return container && container->ActiveSelf(); }

void UIPaintTutorHand::ShowPaintHand() {
    if (container) container->SetActive(true);
    if (Animator* a = animHand.Get()) a->Play("paint", 0, 0.0f);
}

// Shares container and animator with the paint gesture, so showing one replaces the other and
// hiding either hides both.
void UIPaintTutorHand::ShowCurlHand() {
    if (container) container->SetActive(true);
    if (Animator* a = animHand.Get()) a->Play("curl", 0, 0.0f);
}

// --- The panel --------------------------------------------------------------------------------------

void UIPanelLevelPainter::Fields(FieldReader& f) {
    f("container", container);
    f("progress", progress);
    f("tutorHand", tutorHand);
    f("txtTapToPaint", txtTapToPaint);
}

void UIPanelLevelPainter::Awake() {
    if (ui::Text* t = txtTapToPaint.Get(); t && t->Enabled()) {
        Tweens::KillAll(t);
        // ShowTapToPaint takes an enabled label as a hint already given, so the label has to start
        // disabled.
        t->SetEnabled(false);
    }
    if (UIPaintTutorHand* h = tutorHand.Get()) h->HideContainer();
}

void UIPanelLevelPainter::OnDestroy() {
    // The label's tween holds a raw pointer to it and the pulse loops without end, so it has to be
    // stopped here.
    if (ui::Text* t = txtTapToPaint.Get()) Tweens::KillAll(t);
}

void UIPanelLevelPainter::Show() {
    if (container) container->SetActive(true);
}

void UIPanelLevelPainter::Hide() {
    // Also resets the bar's shown state, so a later ShowProgress fades it in again.
    if (UIProgressPainterNew* p = progress.Get()) p->Hide(true);
    if (container) container->SetActive(false);
}

void UIPanelLevelPainter::Setup() {
    if (UIProgressPainterNew* p = progress.Get()) p->Setup();
}

void UIPanelLevelPainter::CreateSeparators(int easels) {
    if (UIProgressPainterNew* p = progress.Get()) p->CreateSeparators(easels);
}

void UIPanelLevelPainter::SetProgress(float value) {
    // Unlike the bar's target, this number may also fall; it is what decides whether the paint
    // hand appears.
    m_progress = value;
    if (UIProgressPainterNew* p = progress.Get()) p->SetValue(m_progress);
}

void UIPanelLevelPainter::AddProgress(float amount) {
    m_progress += amount;
    if (UIProgressPainterNew* p = progress.Get()) p->SetValue(m_progress);
}

void UIPanelLevelPainter::ShowProgress() {
    if (UIProgressPainterNew* p = progress.Get()) p->Show();
}

void UIPanelLevelPainter::HideProgress(bool immediate) {
    if (UIProgressPainterNew* p = progress.Get()) p->Hide(immediate);
}

void UIPanelLevelPainter::DoProgressPointAnimation(int index) {
    if (UIProgressPainterNew* p = progress.Get()) p->DoProgressPointAnimation(index);
}

void UIPanelLevelPainter::ShowTapToPaint() {
    ui::Text* t = txtTapToPaint.Get();
    // HideTapToPaint fades the label but leaves it enabled, so after the first time this returns
    // early.
    if (!t || t->Enabled()) return;
    t->SetEnabled(true);
    Tweens::KillAll(t);
    t->SetAlpha(0.0f);
    // Two seconds up to full alpha, then two seconds back, over and over.
    Tweens::To(t, [t] { return t->Alpha(); }, [t](float a) { t->SetAlpha(a); }, 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
    ShowPaintHand();
}

void UIPanelLevelPainter::HideTapToPaint() {
    if (ui::Text* t = txtTapToPaint.Get()) {
        // The endless pulse would otherwise keep writing the alpha against the fade-out.
        Tweens::KillAll(t);
        Tweens::To(t, [t] { return t->Alpha(); }, [t](float a) { t->SetAlpha(a); }, 0.0f, 1.0f);
    }
    if (UIPaintTutorHand* h = tutorHand.Get()) h->HidePaintHand();
}

void UIPanelLevelPainter::ShowPaintHand() {
    // Exactly 0.07 still shows the hand; 0.08 does not.
    if (m_progress > kPaintHandUntil) return;
    if (UIPaintTutorHand* h = tutorHand.Get()) h->ShowPaintHand();
}

void UIPanelLevelPainter::ShowCurlHand() {
    if (UIPaintTutorHand* h = tutorHand.Get()) h->ShowCurlHand();
}

void UIPanelLevelPainter::HideCurlHand() {
    if (UIPaintTutorHand* h = tutorHand.Get()) h->HideCurlHand();
}

void UIPanelLevelPainter::HidePaintHand() {
    if (UIPaintTutorHand* h = tutorHand.Get()) h->HidePaintHand();
}

// What gets switched is the Canvas found up the parent chain, not a camera object.
void UIPanelLevelPainter::EnableCamera() {
    if (Canvas* c = GetComponentInParent<Canvas>(true)) c->SetEnabled(true);
}

void UIPanelLevelPainter::DisableCamera() {
    if (Canvas* c = GetComponentInParent<Canvas>(true)) c->SetEnabled(false);
}

}  // namespace tp
