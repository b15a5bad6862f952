/*
 * Runs a fold-out settings column as a two-state toggle: ShowButtons unfolds while m_isBtnsShown
 * is false and folds while it is true, whether the gear or a tap outside calls it. Each direction
 * is a chain of tweens that begins with a short bump of the gear and goes on from its completion,
 * with m_btnsList supplying the rows and their stagger. StopAnimations has to run before a new
 * chain, or the old one would go on changing the same objects. HidePanel reaches the folded state
 * without animation, and a coroutine changes the identifier text while the column is open.
 */
#include "ui/UIPanelOptions.h"

#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/Haptics.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UIWidgets.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelOptions);

namespace {
void Click() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
}
// Adds a CanvasGroup to a control that has none, so that every row can be faded the same way; null
// gives null.
CanvasGroup* GroupOf(Component* c) {
    if (!c) return nullptr;
    CanvasGroup* g = c->GetComponent<CanvasGroup>();
    return g ? g : c->GetGameObject()->AddComponent<CanvasGroup>();
}
// Starts from the group's current alpha, so a fade that replaces another continues from where that
// one stopped. The group is set as the target because StopAnimations kills fades by it.
Tween FadeTo(CanvasGroup* g, float to, float seconds) {
    return Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds).SetTarget(g);
}
}  // namespace

void UIPanelOptions::Fields(FieldReader& f) {
    f("trImageBG", trImageBG);
    f("btnSettings", btnSettings);
    f("btnSound", btnSound);
    f("btnVibro", btnVibro);
    f("btnRateme", btnRateme);
    f("txtVersion", txtVersion);
    f("txtProfile", txtProfile);
    f("cameraUI", cameraUI);
}

// Wires the controls, then folds the panel. The m_isBtnsShown flag starts as true, so without
// HidePanel the first gear tap would fold instead of unfold.
void UIPanelOptions::Awake() {
    if (!Application::Facts().canVibrate)
        if (UIToggleButton* v = btnVibro.Get()) {
            Destroy(v->GetGameObject());
            // Emptying the reference keeps the code below from subscribing to the toggle that is
            // being destroyed and RebuildList from listing it.
            btnVibro.Reset();
        }
    if (UIToggleButton* v = btnVibro.Get()) v->OnClickButtonEvent.Add(this, &UIPanelOptions::OnClickVibro);
    if (UIToggleButton* s = btnSound.Get()) s->OnClickButtonEvent.Add(this, &UIPanelOptions::OnClickSound);
    if (ui::Button* b = btnSettings.Get()) b->onClick.AddListener(this, &UIPanelOptions::OnClickSettings);
    if (ui::Button* b = btnRateme.Get()) b->onClick.AddListener(this, &UIPanelOptions::OnClickRateMe);
    m_awake = true;
    HidePanel();
}

void UIPanelOptions::OnEnable() {
    // An enable that comes before Awake is ignored, as an unsupported vibration toggle has not
    // been dropped yet.
    if (!m_awake) return;
    RebuildList();
    if (ui::Text* t = txtProfile.Get()) t->SetText("");
}

void UIPanelOptions::OnDestroy() {
    if (UIToggleButton* v = btnVibro.Get()) v->OnClickButtonEvent.Remove(this, &UIPanelOptions::OnClickVibro);
    if (UIToggleButton* s = btnSound.Get()) s->OnClickButtonEvent.Remove(this, &UIPanelOptions::OnClickSound);
}

// Collects the rows that exist, in the order that sets their delays in both animations. The rate
// button must stay last, because ShowButtons leaves it out by shortening the count by one.
void UIPanelOptions::RebuildList() {
    m_btnsList.clear();
    // A vibration toggle destroyed this frame still answers until the frame ends: skip it by its handle.
    if (UIToggleButton* v = btnVibro.Get()) m_btnsList.emplace_back(GroupOf(v));
    if (UIToggleButton* s = btnSound.Get()) m_btnsList.emplace_back(GroupOf(s));
    if (ui::Text* t = txtVersion.Get()) m_btnsList.emplace_back(GroupOf(t));
    if (ui::Button* b = btnRateme.Get()) m_btnsList.emplace_back(GroupOf(b));
}

// Covers what the chains animate: the gear's transform, the plate's size and alpha, and the alpha
// of the rows. A tween on any further object needs its own kill here.
void UIPanelOptions::StopAnimations() {
    if (ui::Button* b = btnSettings.Get()) Tweens::KillAll(b->GetTransform());
    if (RectTransform* bg = trImageBG.Get()) {
        Tweens::KillAll(bg);
        if (CanvasGroup* g = bg->GetComponent<CanvasGroup>()) Tweens::KillAll(g);
    }
    for (const Ref<CanvasGroup>& r : m_btnsList)
        if (CanvasGroup* g = r.Get()) Tweens::KillAll(g);
}

// Jumps to the folded state and raises no event; ShowButtons does that itself. Tweens are stopped
// first, against the old list, since a running fade would overwrite the alpha set below.
void UIPanelOptions::HidePanel() {
    StopCoroutine(m_profileUpdater);
    StopAnimations();
    RebuildList();
    for (const Ref<CanvasGroup>& r : m_btnsList)
        if (CanvasGroup* g = r.Get()) {
            g->SetAlpha(0.0f);
            g->GetGameObject()->SetActive(false);
        }
    if (RectTransform* bg = trImageBG.Get()) {
        if (CanvasGroup* g = bg->GetComponent<CanvasGroup>()) g->SetAlpha(0.0f);
        bg->SetSizeDelta({m_bgSize, m_bgSize});
    }
    if (ui::Button* b = btnSettings.Get()) {
        b->GetTransform()->SetLocalRotation(0.0f);
        b->GetTransform()->SetLocalScale({1.0f, 1.0f});
    }
    if (ui::Text* t = txtProfile.Get()) t->SetEnabled(false);
    m_isBtnsShown = false;
}

void UIPanelOptions::OnClickSettings() {
    Click();
    ShowButtons();
}

void UIPanelOptions::OnClickSound(bool v) {
    Click();
    if (GameManager* gm = GameManager::Instance()) gm->UserProgress().SetIsSoundEnabled(v);
}

// Stores the choice in the progress and switches the haptics at once; without a GameManager only
// the second happens. Click comes first, so its haptic is issued under the old setting.
void UIPanelOptions::OnClickVibro(bool v) {
    Click();
    if (GameManager* gm = GameManager::Instance()) gm->UserProgress().SetIsVibrationEnabled(v);
    Haptics::SetEnabled(v);
}

void UIPanelOptions::OnClickRateMe() {
    Click();
    if (UIManager* ui = UIManager::Instance()) ui->ShowRateUsDialog(nullptr);
}

// The state flag flips when the animation starts, not when it ends, so a second tap midway
// reverses the movement.
void UIPanelOptions::ShowButtons() {
    StopAnimations();
    ui::Button* gear = btnSettings.Get();
    Transform* gt = gear ? gear->GetTransform() : nullptr;
    RectTransform* bg = trImageBG.Get();
    CanvasGroup* bgGroup = bg ? bg->GetComponent<CanvasGroup>() : nullptr;
    // Tween callbacks may run after the panel is gone, so they hold this handle and check it
    // first.
    Ref<UIPanelOptions> self(this);
    if (!m_isBtnsShown) {
        Log::Info("Settings SHOW!");
        AnalyticsController* ac = AnalyticsController::Instance();
        if (ui::Text* t = txtProfile.Get()) {
            t->SetEnabled(true);
            t->SetText(ac ? ac->UserProfileID() : std::string());
        }
        StopCoroutine(m_profileUpdater);
        m_profileUpdater = StartCoroutine(ProfileUpdater());
        GameManager* gm = GameManager::Instance();
        if (ui::Text* t = txtVersion.Get()) t->SetText(gm ? gm->Version() : Application::Version());
        if (UIToggleButton* s = btnSound.Get()) s->SetValue(gm && gm->UserProgress().IsSoundEnabled());
        if (UIToggleButton* v = btnVibro.Get()) v->SetValue(gm && gm->UserProgress().IsVibrationEnabled());
        UIManager* ui = UIManager::Instance();
        bool rate = ui && ui->RateUsDialogEnabled();
        RebuildList();
        // With four rows and rating enabled cnt is 4; with rating disabled it is 3, and the rate
        // button, last in the list, falls outside the loops that use cnt.
        int cnt = static_cast<int>(m_btnsList.size()) - (rate ? 0 : 1);
        CanvasGroup* rateGroup = btnRateme ? btnRateme->GetComponent<CanvasGroup>() : nullptr;
        // Folding leaves the rows inactive, so they are switched on before their fades begin.
        for (int i = cnt - 1; i >= 0; --i)
            if (CanvasGroup* g = m_btnsList[static_cast<size_t>(i)].Get())
                g->GetGameObject()->SetActive(rate || g != rateGroup);
        if (bgGroup) FadeTo(bgGroup, 1.0f, 0.1f);
        if (gt) {
            Tweens::Scale(gt, 1.3f, 0.1f).SetEase(Ease::InElastic).OnComplete([self, cnt] {
                UIPanelOptions* me = self.Get();
                if (!me) return;
                // The plate and the gear take 0.03 s per row, in step with the row delays. With 4
                // rows that is 0.12 s, and the plate grows from 180 to 180 * 5 = 900.
                float t = static_cast<float>(cnt) * 0.03f;
                if (RectTransform* bg2 = me->trImageBG.Get())
                    Tweens::To(bg2, [bg2] { return bg2->SizeDelta(); }, [bg2](Vec2 v) { bg2->SetSizeDelta(v); },
                               Vec2{me->m_bgSize, me->m_bgSize * static_cast<float>(cnt + 1)}, t)
                        .SetEase(Ease::Linear)
                        .SetTarget(bg2);
                // Row 0 starts at once and row 3 after 0.09 s, so the column fills from the first
                // row on.
                for (int i = cnt - 1; i >= 0; --i)
                    if (CanvasGroup* g = me->m_btnsList[static_cast<size_t>(i)].Get())
                        FadeTo(g, 1.0f, 0.1f).SetDelay(static_cast<float>(i) * 0.03f);
                if (ui::Button* gear2 = me->btnSettings.Get()) {
                    Transform* gt2 = gear2->GetTransform();
                    Tweens::LocalRotate(gt2, 90.0f, t, RotateMode::FullDifference).OnComplete([gt2] {
                        Tweens::Scale(gt2, 1.0f, 0.1f).SetEase(Ease::InOutBounce);
                    });
                }
            });
        }
        m_isBtnsShown = true;
        OnChangePanelStateEvent.Invoke(true);
        return;
    }
    Log::Info("Settings Hide!");
    StopCoroutine(m_profileUpdater);
    if (ui::Text* t = txtProfile.Get()) t->SetEnabled(false);
    m_isBtnsShown = false;
    // The folding chain hangs on the gear's tween; without a gear the panel jumps to the folded
    // state and reports it immediately.
    if (!gt) {
        HidePanel();
        OnChangePanelStateEvent.Invoke(false);
        return;
    }
    Tweens::Scale(gt, 1.3f, 0.1f).SetEase(Ease::InElastic).OnComplete([self] {
        UIPanelOptions* me = self.Get();
        if (!me) return;
        int n = static_cast<int>(me->m_btnsList.size());
        float t = static_cast<float>(n) * 0.03f;
        if (RectTransform* bg2 = me->trImageBG.Get())
            Tweens::To(bg2, [bg2] { return bg2->SizeDelta(); }, [bg2](Vec2 v) { bg2->SetSizeDelta(v); },
                       Vec2{me->m_bgSize, me->m_bgSize}, t)
                .SetEase(Ease::Linear)
                .SetTarget(bg2);
        for (int i = 0; i < n; ++i)
            if (CanvasGroup* g = me->m_btnsList[static_cast<size_t>(i)].Get()) {
                Ref<CanvasGroup> rg(g);
                // The delays run in reverse: of 4 rows, row 3 starts after 0.03 s and row 0 after
                // 0.12 s. A row is deactivated only when its fade is over, otherwise it would
                // vanish abruptly.
                FadeTo(g, 0.0f, 0.1f).SetDelay(static_cast<float>(n - i) * 0.03f).OnComplete([rg] {
                    if (CanvasGroup* g2 = rg.Get()) g2->GetGameObject()->SetActive(false);
                });
            }
        if (ui::Button* gear2 = me->btnSettings.Get()) {
            Transform* gt2 = gear2->GetTransform();
            // The plate fades and listeners receive false only after the gear has turned back,
            // with 4 rows about 0.1 + 0.12 = 0.22 s after the tap.
            Tweens::LocalRotate(gt2, 0.0f, t, RotateMode::FullDifference).OnComplete([self, gt2] {
                UIPanelOptions* me2 = self.Get();
                if (!me2) return;
                if (RectTransform* bg3 = me2->trImageBG.Get())
                    if (CanvasGroup* g = bg3->GetComponent<CanvasGroup>()) FadeTo(g, 0.0f, 0.1f);
                Tweens::Scale(gt2, 1.0f, 0.1f).SetEase(Ease::InOutBounce);
                me2->OnChangePanelStateEvent.Invoke(false);
            });
        }
    });
}

// Loops until StopCoroutine ends it. Every path through the loop waits at least once, which keeps
// it from blocking the frame. Identifiers are read anew on each pass, so one that arrives late
// still appears; with all three present a round takes 6 s.
Task UIPanelOptions::ProfileUpdater() {
    using T = AnalyticsController::UserIdType;
    auto id = [](T type) {
        AnalyticsController* ac = AnalyticsController::Instance();
        return ac ? ac->UserId(type) : std::string();
    };
    auto show = [this](const std::string& s) {
        if (ui::Text* t = txtProfile.Get()) t->SetText(s);
    };
    // Leaves the profile identifier written by ShowButtons on screen for its own 2 seconds.
    co_await WaitForSeconds(2.0);
    for (;;) {
        std::string adv = id(T::AdvId);
        if (!adv.empty()) {
            show("A:" + adv);
            co_await WaitForSeconds(2.0);
        }
        std::string d2d = id(T::D2DId);
        if (d2d.empty()) {
            show(id(T::CustomId));
            co_await WaitForSeconds(2.0);
            continue;
        }
        show("D:" + d2d);
        co_await WaitForSeconds(2.0);
        show(id(T::CustomId));
        co_await WaitForSeconds(2.0);
    }
}

// Only a press outside this object's own rectangle folds the column; presses inside are left to
// the buttons.
void UIPanelOptions::Update() {
    if (!m_isBtnsShown || !Input::GetMouseButtonDown(0)) return;
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    if (rt && !rt->ContainsScreenPoint(Input::MousePosition(), cameraUI.Get())) ShowButtons();
}

}  // namespace tp
