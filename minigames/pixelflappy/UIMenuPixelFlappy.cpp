/*
 * Runs the level's overlay: it passes taps on to the game and shows captions, pipe count, progress
 * and failure. Setup or SetupContinuous makes the panel live, and the first tap then swaps the
 * captions for the counter and starts the bar. StopGame and PauseGame close the tap gate,
 * m_gameStarted, and differ in what they do to the bar. Scene references are checked before use,
 * so a panel lacking some of its elements still works with the rest.
 */
#include "minigames/pixelflappy/UIMenuPixelFlappy.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(UIProgressBarPixelFlappy);
TP_REGISTER_COMPONENT(UIMenuPixelFlappy);

namespace {
// The graphic is also the tween's target, which is how KillAll on that graphic finds and ends a
// running fade.
Tween FadeGraphic(ui::Graphic* g, float to, float seconds) {
    return Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds);
}
}  // namespace

// --- Progress bar -----------------------------------------------------------------------------------

void UIProgressBarPixelFlappy::Fields(FieldReader& f) {
    f("imgFill", imgFill);
    f("m_speed", m_speed);
}

// The speed is the share of the bar filled per second: 0.1 fills it in 10 s. The bar stays empty
// until StartProgress, which the panel calls on a tap.
void UIProgressBarPixelFlappy::Setup(float speed) {
    m_speed = speed;
    if (ui::Image* fill = imgFill.Get()) fill->SetFillAmount(0.0f);
    m_started = false;
}

void UIProgressBarPixelFlappy::Update() {
    if (!m_started) return;
    // The fill is advanced from its present value, so a paused bar goes on from where it stopped.
    if (ui::Image* fill = imgFill.Get()) fill->SetFillAmount(fill->FillAmount() + m_speed * Time::DeltaTime());
}

void UIProgressBarPixelFlappy::StopProgress() {
    m_started = false;
    if (ui::Image* fill = imgFill.Get()) fill->SetFillAmount(1.0f);
}

void UIProgressBarPixelFlappy::Clear() {
    m_started = false;
    if (ui::Image* fill = imgFill.Get()) fill->SetFillAmount(0.0f);
}

float UIProgressBarPixelFlappy::Fill() const {
    ui::Image* fill = imgFill.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

// --- Panel ------------------------------------------------------------------------------------------

void UIMenuPixelFlappy::Fields(FieldReader& f) {
    f("imgBG", imgBG);
    f("txtTapToFly", txtTapToFly);
    f("txtTimeToFun", txtTimeToFun);
    f("txtPipesPassed", txtPipesPassed);
    f("tapIcon", tapIcon);
    f("btnTap", btnTap);
    f("imgBlocker", imgBlocker);
    f("txtFail", txtFail);
    f("panelDevice", panelDevice);
    f("progressBar", progressBar);
}

void UIMenuPixelFlappy::Awake() {
    m_canvas = GetComponent<Canvas>();
    if (ui::Button* b = btnTap.Get()) b->onClick.AddListener(this, &UIMenuPixelFlappy::OnClickTap);
}

void UIMenuPixelFlappy::OnDestroy() {
    if (ui::Button* b = btnTap.Get()) b->onClick.RemoveListener(this, &UIMenuPixelFlappy::OnClickTap);
}

// Leaves the panel waiting for the first tap: captions up, bar empty and not running, counter
// already reading 0 but hidden.
void UIMenuPixelFlappy::Setup(int pipes, float speed) {
    ShowTapToFly();
    ShowTimeToFun();
    SetPipesPassed(0, pipes);
    SetElementsOnStart();
    if (UIProgressBarPixelFlappy* bar = progressBar.Get()) {
        // One pipe needs no bar.
        bar->GetGameObject()->SetActive(pipes >= 2);
        // With 0 or 1 pipes the bar's object is inactive, so its speed and fill are left as they
        // were.
        if (pipes >= 2) bar->Setup(speed);
    }
    if (ui::Text* t = txtPipesPassed.Get()) t->GetGameObject()->SetActive(false);
    m_gameStarted = true;
}

// Unlike Setup, this touches neither the counter's text nor the bar's fill, so the score reached
// before the revive comes back with the next tap.
void UIMenuPixelFlappy::SetupContinuous() {
    ShowTapToFly();
    ShowTimeToFun();
    SetElementsOnStart();
    if (ui::Text* t = txtPipesPassed.Get()) t->GetGameObject()->SetActive(false);
    m_gameStarted = true;
}

void UIMenuPixelFlappy::OnClickTap() {
    // The button may still be clicked before a run or after its end; such taps must neither start
    // the bar nor reach the game.
    if (!m_gameStarted) return;
    // The captions are up only until the first tap. Later taps skip both lines, while the calls
    // below simply repeat with no further effect on the counter's visibility or the bar.
    if (GameObject* c = txtTimeToFun.Get(); c && c->ActiveSelf()) HideTimeToFun();
    if (Transform* t = txtTapToFly.Get(); t && t->GetGameObject()->ActiveSelf()) HideTapToFly();
    if (ui::Text* t = txtPipesPassed.Get()) t->GetGameObject()->SetActive(true);
    if (UIProgressBarPixelFlappy* bar = progressBar.Get()) bar->StartProgress();
    // Raised last, so subscribers find the panel already in its playing state.
    if (OnTapButtonEvent.HasSubscribers()) OnTapButtonEvent.Invoke();
}

void UIMenuPixelFlappy::ShowTapToFly() {
    Transform* t = txtTapToFly.Get();
    if (!t) return;
    t->GetGameObject()->SetActive(true);
    // A shake killed half way leaves the scale wherever it was, so the scale is set back to 1
    // before the new endless shake starts from it.
    Tweens::KillAll(t);
    t->SetLocalScale({1.0f, 1.0f});
    Tweens::ShakeScale(t, 3.0f, 0.1f, 3, 90.0f, true).SetLoops(-1, LoopType::Restart);
}

void UIMenuPixelFlappy::HideTapToFly() {
    if (Transform* t = txtTapToFly.Get()) {
        // The shake loops for ever and would not end by itself.
        Tweens::KillAll(t);
        t->GetGameObject()->SetActive(false);
    }
}

void UIMenuPixelFlappy::ShowTimeToFun() {
    if (GameObject* c = txtTimeToFun.Get()) c->SetActive(true);
}

void UIMenuPixelFlappy::HideTimeToFun() {
    if (GameObject* c = txtTimeToFun.Get()) c->SetActive(false);
}

// Passing 3 of 10 shows "3/10"; with a count of 0 the second number is m_fakeTarget. Each update
// also punches the counter.
void UIMenuPixelFlappy::SetPipesPassed(int passed, int count) {
    if (ui::Text* t = txtPipesPassed.Get())
        t->SetText(std::to_string(passed) + "/" + std::to_string(count <= 0 ? m_fakeTarget : count));
    PunchPassed();
}

void UIMenuPixelFlappy::PunchPassed() {
    ui::Text* text = txtPipesPassed.Get();
    if (!text) return;
    Transform* t = text->GetTransform();
    // Completing the running punch, not just killing it, brings the scale back to rest first.
    // Otherwise pipes passed in quick succession would start each punch from a distorted size.
    Tweens::KillAll(t, true);
    Tweens::PunchScale(t, {0.2f, 0.2f}, 0.3f, 10, 1.0f);
}

void UIMenuPixelFlappy::SetElementsOnStart() {
    Log::Info("UI PANEL LEVEL: Set Element On Start!");
    if (ui::Text* t = txtFail.Get()) t->GetGameObject()->SetActive(false);
    if (ui::Image* b = imgBlocker.Get()) {
        // The fade must end before the alpha is reset, or it would go on writing its own values
        // over the 0.
        Tweens::KillAll(b);
        b->SetAlpha(0.0f);
        b->GetGameObject()->SetActive(false);
    }
}

void UIMenuPixelFlappy::StopGame() {
    m_gameStarted = false;
    if (UIProgressBarPixelFlappy* bar = progressBar.Get()) bar->StopProgress();
}

void UIMenuPixelFlappy::PauseGame() {
    m_gameStarted = false;
    if (UIProgressBarPixelFlappy* bar = progressBar.Get()) bar->PauseProgress();
}

// Clears what an earlier failure left on screen, then shows the new one. The tap gate is not
// changed here; StopGame or PauseGame does that.
void UIMenuPixelFlappy::ShowFail() {
    SetElementsOnStart();
    Haptics::Failure();
    ShowWrongAnswer();
}

void UIMenuPixelFlappy::ShowWrongAnswer() {
    Log::Info("UI PANEL LEVEL: Show Wrong Answer!");
    if (ui::Text* t = txtFail.Get()) {
        t->GetGameObject()->SetActive(true);
        // The fade runs on the text and the scaling on its transform, two separate targets, so
        // each needs its own kill.
        Tweens::KillAll(t);
        Tweens::KillAll(t->GetTransform());
        t->SetAlpha(0.0f);
        FadeGraphic(t, 1.0f, 0.15f);
        // The caption drops in from five times its size to normal while it fades in, both in 0.15
        // s.
        t->GetTransform()->SetLocalScale({5.0f, 5.0f});
        Tweens::Scale(t->GetTransform(), 1.0f, 0.15f);
    }
    if (ui::Image* b = imgBlocker.Get()) {
        b->GetGameObject()->SetActive(true);
        Tweens::KillAll(b);
        b->SetAlpha(0.0f);
        FadeGraphic(b, 0.8f, 0.1f);
    }
}

void UIMenuPixelFlappy::DisableTapButton() {
    // Works on touch detection alone: m_gameStarted keeps its value, so enabling it again resumes
    // the run's taps without a new Setup.
    if (ui::Image* i = tapIcon.Get()) i->SetRaycastTarget(false);
}

void UIMenuPixelFlappy::EnableTapButton() {
    if (ui::Image* i = tapIcon.Get()) i->SetRaycastTarget(true);
}

void UIMenuPixelFlappy::ShowDevice() {
    if (GameObject* d = panelDevice.Get()) d->SetActive(true);
}

void UIMenuPixelFlappy::HideDevice() {
    if (GameObject* d = panelDevice.Get()) d->SetActive(false);
}

void UIMenuPixelFlappy::Show() {
    // Fetched here too, so that the panel can be shown or hidden before Awake has run.
    if (!m_canvas) m_canvas = GetComponent<Canvas>();
    if (Canvas* c = m_canvas.Get()) c->SetEnabled(true);
}

void UIMenuPixelFlappy::Hide() {
    if (!m_canvas) m_canvas = GetComponent<Canvas>();
    // Only the canvas is switched off; the object stays active and the run's state is kept.
    if (Canvas* c = m_canvas.Get()) c->SetEnabled(false);
}

}  // namespace tp
