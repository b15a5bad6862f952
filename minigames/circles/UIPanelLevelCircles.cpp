/*
 * Drives the progress indicator, turn prompt and tutorial hand that accompany the ring puzzle. The
 * panel passes progress values to the indicator, whose Update moves the bar after them frame by
 * frame, and creates the hand on first showing. The hand listens to an idle timer: once the wait
 * is long enough it stops the timer, has the ring demonstrate its turn while the animator rides
 * along, and restarts the timer after a rest. Callbacks and coroutines hold Ref handles and
 * resolve them again at each use, since the target may be gone by then.
 */
#include "minigames/circles/UIPanelLevelCircles.h"

#include <algorithm>
#include <cmath>

#include "core/PrefabManager.h"
#include "core/utils/Timers.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(UIProgressCircles);
TP_REGISTER_COMPONENT(TutorHandAnimator);
TP_REGISTER_COMPONENT(UICirclesTutorHand);
TP_REGISTER_COMPONENT(UIPanelLevelCircles);
TP_ANIMATION_EVENT(TutorHandAnimator, OnEndAnimation);

namespace {
// The tween's lambdas keep the raw pointer `g`, so its tweens have to be killed before the graphic
// goes away; the panel's OnDestroy does that for the prompt.
Tween FadeGraphic(ui::Graphic* g, float to, float seconds) {
    return Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds);
}
}  // namespace

// --- Progress ---------------------------------------------------------------------------------------

void UIProgressCircles::Fields(FieldReader& f) {
    f("imgFill", imgFill);
    f("txtValue", txtValue);
    f("m_speed", m_speed);
}

void UIProgressCircles::Awake() {
    m_canvasGroup = GetComponent<CanvasGroup>();
    if (CanvasGroup* g = m_canvasGroup.Get()) g->SetAlpha(0.0f);
}

void UIProgressCircles::OnDestroy() {
    if (CanvasGroup* g = m_canvasGroup.Get()) Tweens::KillAll(g);
}

void UIProgressCircles::Update() {
    if (!m_shown) return;
    ui::Image* fill = imgFill.Get();
    // The fill only grows, and min keeps it from overshooting: at speed 2 a 0.05 s frame adds 0.1,
    // so a bar at 0.40 heading for 0.45 stops at 0.45, not 0.50.
    if (fill && m_currentValue > fill->FillAmount())
        fill->SetFillAmount(std::min(m_currentValue, fill->FillAmount() + m_speed * Time::DeltaTime()));
}

void UIProgressCircles::Setup() {
    if (ui::Image* fill = imgFill.Get()) fill->SetFillAmount(0.0f);
    if (ui::Text* t = txtValue.Get()) t->SetText("0%");
}

std::string UIProgressCircles::FormatPercent(float value) {
    // 0.125 becomes 12.5 and is shown as "13%".
    return std::to_string(static_cast<long long>(std::round(static_cast<double>(value) * 100.0))) + "%";
}

void UIProgressCircles::SetValue(float val) {
    // Written as a negated "greater than" so that NaN is turned away too, along with equal and
    // lower values.
    if (!(val > m_currentValue)) return;
    m_currentValue = val;
    if (ui::Text* t = txtValue.Get()) t->SetText(FormatPercent(val));
}

void UIProgressCircles::Show() {
    if (m_shown) return;
    m_shown = true;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        // A fade still running would go on writing alpha against the new one.
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
        Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 1.0f);
    }
}

void UIProgressCircles::Hide() {
    if (!m_shown) return;
    // Update does nothing while this is false, so the bar pauses; SetValue still raises the
    // target, and the bar catches up after the next Show.
    m_shown = false;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
    }
}

// --- Hand animation ---------------------------------------------------------------------------------

void TutorHandAnimator::Fields(FieldReader& f) { f("imgHand", imgHand); }

void TutorHandAnimator::Awake() { _animator = GetComponent<Animator>(); }

bool TutorHandAnimator::IsShown() const { return GetGameObject()->ActiveSelf(); }

std::string TutorHandAnimator::GetName() const {
    switch (_currentState) {
        case State::UpDown: return NAME_OF_UP_DOWN;
        case State::Follow: return NAME_OF_FOLLOW;
    }
    Log::Error("TUTOR HAND ANIMATOR: unknown state " + std::to_string(static_cast<int>(_currentState)));
    return {};
}

void TutorHandAnimator::PlayAnimation() {
    if (Animator* a = _animator.Get()) a->Play(GetName(), 0, 0.0f);
}

void TutorHandAnimator::Run(State state) {
    if (state != _currentState) {
        // Stop has to run before the state changes: it looks at the old state to decide whether
        // the hand image must be put back.
        Stop();
        _currentState = state;
    }
    // Still on here means the same state is already playing, so a repeated call does not restart
    // the clip.
    if (GetGameObject()->ActiveSelf()) return;
    GetGameObject()->SetActive(true);
    PlayAnimation();
}

void TutorHandAnimator::Stop() {
    if (!GetGameObject()->ActiveSelf()) return;
    // Ends both the ring-following loop and a pending replay of the clip.
    StopAllCoroutines();
    GetGameObject()->SetActive(false);
    if (_currentState == State::Follow)
        if (ui::Image* hand = imgHand.Get())
            if (auto* rt = dynamic_cast<RectTransform*>(hand->GetTransform())) {
                // FollowCircle moved and turned the image itself; without this reset the next
                // gesture would start from the last ring's edge and angle.
                rt->SetAnchoredPosition({0.0f, 0.0f});
                rt->SetRotation(0.0f);
            }
}

void TutorHandAnimator::StartFollowCircle(Circle* circle) {
    // The check must come before Run, which switches the object on. It also keeps a second follow
    // loop from starting beside the first.
    if (!circle || GetGameObject()->ActiveSelf()) return;
    Run(State::Follow);
    StartCoroutine(FollowCircle(Ref<Circle>(circle)));
}

Task TutorHandAnimator::FollowCircle(Ref<Circle> circle) {
    if (!imgHand) co_return;
    // Ends by itself when the ring is gone; otherwise it runs until Stop.
    while (Circle* ring = circle.Get()) {
        if (ui::Image* hand = imgHand.Get()) {
            Transform* t = hand->GetTransform();
            t->SetPosition(ring->GetRightCircleWorldPosition());
            Vec2 axis = ring->GetRedAxis();
            // The angle is in degrees: a red axis of (0, 1) gives 90 and (1, 0) gives 0.
            t->SetRotation(std::atan2(axis.y, axis.x) * 57.29577951308232f);
        }
        co_await WaitForEndOfFrame();
    }
}

void TutorHandAnimator::OnEndAnimation() { StartCoroutine(ShowAgainUpDown()); }

// Replays whichever state is current when the wait ends; a Stop in the meantime cancels it.
Task TutorHandAnimator::ShowAgainUpDown() {
    co_await WaitForSeconds(DELAY_BEFORE_NEW_SHOW);
    PlayAnimation();
}

// --- Tutorial hand ----------------------------------------------------------------------------------

void UICirclesTutorHand::Fields(FieldReader& f) {
    f("_idleTimer", _idleTimer);
    f("_animatorHandler", _animatorHandler);
    f("isTutorialActive", isTutorialActive);
}

void UICirclesTutorHand::OnDestroy() {
    // The timer was handed a raw `this`, so the registration has to be withdrawn before the hand
    // goes; m_tracking tells whether Init made one.
    if (IdleTimer* timer = _idleTimer.Get(); timer && m_tracking) timer->RemoveIdleAction(this, &UICirclesTutorHand::IdleTracking);
}

UICirclesTutorHand* UICirclesTutorHand::Create(Transform* parent, bool isTutorial,
                                               std::shared_ptr<LevelProcessorCircles::Circles> circles) {
    PrefabManager* pm = PrefabManager::Instance();
    // Resources is used only when there is no prefab manager, not when the manager finds nothing.
    std::shared_ptr<Template> prefab = pm ? pm->GetPrefab(kTemplate) : Resources::Load<Template>(kTemplate);
    GameObject* go = prefab ? World::Current()->Instantiate(*prefab, parent) : nullptr;
    UICirclesTutorHand* hand = go ? go->GetComponent<UICirclesTutorHand>() : nullptr;
    if (!hand) {
        std::string message = "UI CIRCLES TUTOR HAND: no hand from ";
        message += kTemplate;
        Log::Error(message);
        // An instance lacking the hand component would otherwise stay behind under the parent.
        if (go) Destroy(go);
        return nullptr;
    }
    hand->Init(isTutorial, std::move(circles));
    return hand;
}

void UICirclesTutorHand::Init(bool isTutorial, std::shared_ptr<LevelProcessorCircles::Circles> circles) {
    _circles = std::move(circles);
    // The target is set before the timer starts, so the first idle callback already has a ring to
    // work with.
    TieToCircle();
    if (IdleTimer* timer = _idleTimer.Get()) {
        timer->AddIdleAction(this, &UICirclesTutorHand::IdleTracking);
        m_tracking = true;
        timer->Continue();
    }
    if (isTutorial) isTutorialActive = true;
}

void UICirclesTutorHand::TieToCircle() {
    // With no rings, or none left to solve, the target is empty and IdleTracking stays quiet.
    _targetCircle = _circles ? _circles->GetNotCompletedCircle() : nullptr;
    if (Circle* target = _targetCircle.Get()) {
        Ref<UICirclesTutorHand> self(this);
        // The ring may outlive the hand; the captured Ref then resolves to null and the callback
        // does nothing.
        target->onCompleted = [self] {
            if (UICirclesTutorHand* h = self.Get()) h->TieToCircle();
        };
    }
}

void UICirclesTutorHand::IdleTracking(float idleTime) {
    // Strictly greater: exactly 3.0 s of idling does not trigger yet.
    if (idleTime > IDLE_TIME_FOR_TUTOR && _targetCircle && isTutorialActive) DemonstrateOfRotateCorrectly();
}

void UICirclesTutorHand::DemonstrateOfRotateCorrectly() {
    Circle* target = _targetCircle.Get();
    if (!target) return;
    // Keeps the idle callback from asking for another demonstration while this one runs;
    // FreezeIdleTracking starts the timer again.
    if (IdleTimer* timer = _idleTimer.Get()) timer->Stop();
    if (TutorHandAnimator* anim = _animatorHandler.Get()) anim->StartFollowCircle(target);
    Ref<UICirclesTutorHand> self(this);
    target->DemonstrateOfRotateCorrectly([self] {
        UICirclesTutorHand* h = self.Get();
        if (!h) return;
        if (TutorHandAnimator* anim = h->_animatorHandler.Get()) anim->Stop();
        // The rest is started on this component, because the animator's Stop ends the animator's
        // own coroutines.
        h->StartCoroutine(h->FreezeIdleTracking());
    });
}

Task UICirclesTutorHand::FreezeIdleTracking() {
    if (IdleTimer* timer = _idleTimer.Get()) timer->Stop();
    co_await WaitForSeconds(DELAY_BEFORE_NEW_SHOW);
    // Looked up afresh, as the timer may have disappeared during the wait.
    if (IdleTimer* timer = _idleTimer.Get()) timer->Continue();
}

Task UICirclesTutorHand::ShowTutorial() {
    co_await WaitForSeconds(1.4);
    if (IdleTimer* timer = _idleTimer.Get()) timer->Stop();
    // Chosen after the delay, so a ring solved during those 1.4 s is not picked.
    Circle* ring = _circles ? _circles->GetNotCompletedCircle() : nullptr;
    if (!ring) {
        Log::Error("UI CIRCLES TUTOR HAND: ShowTutorial: there is no any not completed circles!");
        co_return;
    }
    if (TutorHandAnimator* anim = _animatorHandler.Get()) anim->StartFollowCircle(ring);
    Ref<UICirclesTutorHand> self(this);
    ring->RotateCorrectly([self] {
        UICirclesTutorHand* h = self.Get();
        if (!h) return;
        if (TutorHandAnimator* anim = h->_animatorHandler.Get()) anim->Stop();
        h->StartCoroutine(h->FreezeIdleTracking());
    });
}

// --- Panel ------------------------------------------------------------------------------------------

void UIPanelLevelCircles::Fields(FieldReader& f) {
    f("container", container);
    f("progress", progress);
    f("tutorHand", tutorHand);
    f("txtTapToRotate", txtTapToRotate);
}

void UIPanelLevelCircles::Awake() {
    // The prompt starts disabled, which is what lets the first ShowTapToRotate through its Enabled
    // check.
    if (ui::Text* t = txtTapToRotate.Get(); t && t->Enabled()) {
        Tweens::KillAll(t);
        t->SetEnabled(false);
    }
}

void UIPanelLevelCircles::OnDestroy() {
    if (ui::Text* t = txtTapToRotate.Get()) Tweens::KillAll(t);
}

void UIPanelLevelCircles::Show(bool isTutorial, std::shared_ptr<LevelProcessorCircles::Circles> circles) {
    if (GameObject* c = container.Get()) c->SetActive(true);
    if (UIProgressCircles* p = progress.Get()) {
        p->Setup();
        p->Show();
    }
    ShowTapToRotate();
    ShowTutorHand(isTutorial, std::move(circles));
}

void UIPanelLevelCircles::Hide() {
    if (GameObject* c = container.Get()) c->SetActive(false);
    if (UIProgressCircles* p = progress.Get()) p->Hide();
}

void UIPanelLevelCircles::SetProgress(float value) {
    // Keeps the latest value even if it is lower: after 0.6 and then 0.4, Progress() gives 0.4
    // while the indicator stays at 60%.
    m_progress = value;
    if (UIProgressCircles* p = progress.Get()) p->SetValue(value);
}

void UIPanelLevelCircles::ShowTapToRotate() {
    ui::Text* t = txtTapToRotate.Get();
    if (!t || t->Enabled()) return;
    t->SetEnabled(true);
    Tweens::KillAll(t);
    t->SetAlpha(0.0f);
    // Loops without end, 2 s up and 2 s down, until the tween is killed.
    FadeGraphic(t, 1.0f, 2.0f).SetLoops(-1, LoopType::Yoyo);
}

void UIPanelLevelCircles::HideTapToRotate() {
    ui::Text* t = txtTapToRotate.Get();
    if (!t) return;
    // The endless pulse must go first or it would fight the fade-out; starting from alpha 1 makes
    // the fade the same wherever the pulse was.
    Tweens::KillAll(t);
    t->SetAlpha(1.0f);
    FadeGraphic(t, 0.0f, 1.0f);
}

void UIPanelLevelCircles::ShowTutorHand(bool isTutorial, std::shared_ptr<LevelProcessorCircles::Circles> circles) {
    // At most one hand exists at a time. A failed Create leaves the reference empty, so the next
    // call tries again.
    if (tutorHand) return;
    GameObject* c = container.Get();
    tutorHand = UICirclesTutorHand::Create(c ? c->GetTransform() : GetTransform(), isTutorial, std::move(circles));
}

void UIPanelLevelCircles::ShowProgress() {
    if (UIProgressCircles* p = progress.Get()) p->Show();
}

void UIPanelLevelCircles::HideProgress() {
    if (UIProgressCircles* p = progress.Get()) p->Hide();
}

// Only the Canvas component is switched; the panel's objects and their shown flags stay as they
// are.
void UIPanelLevelCircles::DisableCamera() {
    if (Canvas* c = GetGameObject()->GetComponentInParent<Canvas>(true)) c->SetEnabled(false);
}

void UIPanelLevelCircles::EnableCamera() {
    if (Canvas* c = GetGameObject()->GetComponentInParent<Canvas>(true)) c->SetEnabled(true);
}

}  // namespace tp
