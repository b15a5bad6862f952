/*
 * Runs the waiting overlay, the bonus countdown panel and the metronome. Show on the countdown
 * picks a row of states and poses the previous one; the animator's clips then report back through
 * OnShowComplete, which animates to the new row and schedules the closing clip, and
 * OnHideComplete. For the metronome, SwingHelper turns time into an angle, a zone and a
 * Multiplier; a tap on MetronomeController pauses it and fires the callback, and UIMetronomeBonus
 * reads Multiplier there and gives it to the coin counter.
 */
#include "ui/UIWaitPanels.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CameraFXController.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"
#include "ui/UIPanelMoneyCounter.h"

namespace tp {

TP_REGISTER_COMPONENT(UIWaitPanel);
TP_REGISTER_COMPONENT(UIWaitBonusPanel);
TP_REGISTER_COMPONENT(SwingHelper);
TP_REGISTER_COMPONENT(MetronomeController);
TP_REGISTER_COMPONENT(UIMetronomeBonus);
TP_ANIMATION_EVENT(UIMetronomeBonus, ShowMetronome);
TP_ANIMATION_EVENT(UIMetronomeBonus, HideMetronome);
TP_ANIMATION_EVENT(UIWaitBonusPanel, OnShowComplete);
TP_ANIMATION_EVENT(UIWaitBonusPanel, OnHideComplete);

// --- Wait overlay ------------------------------------------------------------------------------------

void UIWaitPanel::Fields(FieldReader& f) { f("container", container); }
void UIWaitPanel::Awake() { UIAnim::SetActive(container.Get(), false); }

void UIWaitPanel::Show() {
    UIAnim::SetActive(container.Get(), true);
    if (CameraFXController* fx = CameraFXController::Instance()) fx->LockFireworks(true);
}

void UIWaitPanel::Hide() {
    UIAnim::SetActive(container.Get(), false);
    if (CameraFXController* fx = CameraFXController::Instance()) fx->LockFireworks(false);
}

// --- Bonus wait --------------------------------------------------------------------------------------

void UIWaitBonusPanel::StateDesc::Fields(FieldReader& f) {
    f("level", level);
    f("gift", gift);
    f("percents", percents);
    f("format", format);
}

void UIWaitBonusPanel::Fields(FieldReader& f) {
    f("container", container);
    f("animator", animator);
    f("text", text);
    f("fill", fill);
    f("gift", gift);
    f("prev", prev);
    f("states", states);
}

void UIWaitBonusPanel::Awake() {
    if (!animator) animator.Reset(GetComponent<Animator>());
}

void UIWaitBonusPanel::OnEnable() {
    // Just the first enable poses the first row; later ones must not overwrite what Show has set
    // up.
    if (!m_firstEnable) return;
    m_firstEnable = false;
    if (!states.empty()) UpdateState(0, states.front());
}

float UIWaitBonusPanel::FillWidth() const {
    ui::RectMask2D* m = fill.Get();
    RectTransform* rt = m ? m->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->Size().x : 0.0f;
}

void UIWaitBonusPanel::SetFill(float percents) {
    ui::RectMask2D* m = fill.Get();
    if (!m) return;
    ui::RectPadding p = m->Padding();
    // The percentage becomes left padding: a mask 200 wide at 25 percent gets 50. A missing
    // RectTransform gives width 0 and so no padding.
    p.left = FillWidth() * percents / 100.0f;
    m->SetPadding(p);
}

void UIWaitBonusPanel::UpdateState(int level, const StateDesc& row) {
    SetFill(row.percents);
    if (ui::Image* g = gift.Get()) {
        g->SetSprite(row.gift);
        UIAnim::FadeGraphic(g, row.gift ? 1.0f : 0.0f, 0.0f);
    }
    if (ui::Text* t = text.Get()) {
        GameSettings* gs = GameSettings::Instance();
        std::string s = Localizator::Get(row.format);
        // Levels still to go: with BonusOnLevel at 10, level 3 puts 7 in the text.
        std::string left = std::to_string((gs ? gs->BonusOnLevel : 0) - level);
        for (size_t at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + left.size()))
            s.replace(at, 3, left);
        t->SetText(s);
    }
}

void UIWaitBonusPanel::Show() {
    GameManager* gm = GameManager::Instance();
    int L = gm ? gm->UserProgress().LevelCurrent() : 0;
    bool firstStage = gm && gm->CurrentLevelInfo && gm->CurrentLevelInfo->IsFirstStageInLevel();
    int index = -1;
    // The loop does not start unless this is the level's first stage; then the first row with this
    // level wins, and without a match the panel is hidden.
    for (size_t i = 0; firstStage && i < states.size(); ++i)
        if (states[i].level == L) {
            index = static_cast<int>(i);
            break;
        }
    if (index < 0) {
        UIAnim::SetActive(container.Get(), false);
        return;
    }
    const StateDesc& row = states[static_cast<size_t>(index)];
    UpdateState(L, row);
    if (index == 0) {
        // Equal indices tell OnShowComplete that there is no earlier row to animate from.
        stateFrom = stateTo = 0;
        if (ui::Image* p = prev.Get()) {
            p->SetSprite(nullptr);
            UIAnim::FadeGraphic(p, 0.0f, 0.0f);
        }
    } else {
        stateFrom = index - 1;
        stateTo = index;
        const StateDesc& before = states[static_cast<size_t>(index - 1)];
        // UpdateState has already drawn the new row, text included. The bar and the gifts are now
        // put back to the previous row, so that OnShowComplete has a change to play once the panel
        // is visible.
        SetFill(before.percents);
        if (ui::Image* p = prev.Get()) {
            p->SetSprite(before.gift);
            UIAnim::FadeGraphic(p, 1.0f, 0.0f);
        }
        if (ui::Image* g = gift.Get(); g && row.gift) UIAnim::FadeGraphic(g, 0.0f, 0.0f);
    }
    Invoke([self = Ref<UIWaitBonusPanel>(this)] {
        UIWaitBonusPanel* me = self.Get();
        if (!me) return;
        UIAnim::SetActive(me->container.Get(), true);
        if (Animator* a = me->animator.Get()) a->Play("Show", 0, 0.0f);
    }, 1.0f);
}

void UIWaitBonusPanel::OnShowComplete() {
    // Closing is scheduled before the early return below, so the first row's panel closes as well.
    // The animations started here end within 1.3 (the gift's punch: 0.8 delay plus 0.5), before
    // the delay of 2 runs out.
    Invoke([self = Ref<UIWaitBonusPanel>(this)] {
        UIWaitBonusPanel* me = self.Get();
        if (!me) return;
        UIAnim::SetActive(me->container.Get(), true);
        if (Animator* a = me->animator.Get()) a->Play("Hide", 0, 0.0f);
    }, 2.0f);
    if (stateFrom == stateTo || stateTo >= static_cast<int>(states.size())) return;
    float from = states[static_cast<size_t>(stateFrom)].percents;
    float to = states[static_cast<size_t>(stateTo)].percents;
    SetFill(from);
    if (ui::RectMask2D* m = fill.Get()) {
        Ref<UIWaitBonusPanel> self(this);
        Tweens::To(m, [from] { return from; },
                   [self](float v) {
                       if (UIWaitBonusPanel* me = self.Get()) me->SetFill(v);
                   },
                   to, 0.7f)
            .SetEase(Ease::OutCubic)
            .SetTarget(m);
    }
    // The old gift fades out while the new one fades in, both from 0.4 to 0.9; the punch starts at
    // 0.8, near the end of that fade. An image without a sprite skips its part.
    if (ui::Image* p = prev.Get(); p && p->GetSprite())
        Tweens::To(p, [p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, 0.0f, 0.5f).SetDelay(0.4f).SetTarget(p);
    if (ui::Image* g = gift.Get(); g && g->GetSprite()) {
        Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.5f).SetDelay(0.4f).SetTarget(g);
        Tweens::PunchScale(g->GetTransform(), {0.4f, 0.4f}, 0.5f, 3, 0.7f).SetDelay(0.8f);
    }
}

void UIWaitBonusPanel::OnHideComplete() { UIAnim::SetActive(container.Get(), false); }

// --- Metronome ---------------------------------------------------------------------------------------

void SwingHelper::Fields(FieldReader& f) {
    f("m_speed", m_speed);
    f("m_maxAngle", m_maxAngle);
    f("m_highlightAngle", m_highlightAngle);
    f("m_multipliers", m_multipliers);
    f("MaxMultiplier", MaxMultiplier);
}

void SwingHelper::Start() { m_startTime = Time::GameTime(); }

void SwingHelper::Pause() {
    m_locked = true;
    Log::Info("Metronome paused at " + std::to_string(GetTransform()->LocalRotation()));
}

void SwingHelper::Update() {
    // A pause stops the pose but not the clock, so after Resume the arrow jumps to where the swing
    // would have been by then.
    if (!m_locked) Swing(Time::GameTime() - m_startTime);
}

void SwingHelper::Swing(double seconds) {
    float z = m_maxAngle * static_cast<float>(std::sin(seconds * m_speed));
    GetTransform()->SetLocalRotation(z);
    float r = std::fabs(z);
    // b is the distance from the middle as a share of the full swing, and 0 inside the highlight
    // angle. With the defaults 60 and 30 an angle of 45 gives 0.75, an outer zone; the inner zones
    // 1 and 2 are reached just when m_highlightAngle is below half of m_maxAngle. The test for 0
    // avoids a division by it.
    float b = (r <= m_highlightAngle || m_maxAngle == 0.0f) ? 0.0f : r / m_maxAngle;
    int zone = 0;
    if (b > 0.0f && b < 0.5f) {
        zone = z < 0 ? 2 : 1;
        b = 0.75f;
    } else if (b > 0.5f) {
        zone = z < 0 ? 4 : 3;
        b = 1.0f;
    }
    // Pulses happen on a change of zone, not on each frame. The whole list is reset first, since a
    // running pulse would otherwise leave the old entry enlarged or fight the new one.
    if (zone != m_mulIndex) {
        for (const Ref<Transform>& m : m_multipliers)
            if (Transform* t = m.Get()) {
                Tweens::KillAll(t);
                t->SetLocalScale({1.0f, 1.0f});
            }
        m_mulIndex = zone;
        if (zone < static_cast<int>(m_multipliers.size()))
            if (Transform* t = m_multipliers[static_cast<size_t>(zone)].Get())
                Tweens::Scale(t, 1.2f, 0.25f).OnComplete([r = Ref<Transform>(t)] {
                    if (Transform* tt = r.Get()) Tweens::Scale(tt, 1.0f, 0.25f);
                });
    }
    // The factor is MaxMultiplier * (1 - b), at least 1: with 10000 the middle gives 10000, an
    // inner zone 2500 and an outer zone 1. With 2 an inner zone gives 0.5, which rounds to 0 and
    // is raised to 1.
    Multiplier = std::max(1, static_cast<int>(std::nearbyint((1.0f - b) * static_cast<float>(MaxMultiplier))));
}

void MetronomeController::Fields(FieldReader& f) { f("m_Arrow", m_Arrow); }

void MetronomeController::Show() {
    if (SwingHelper* a = m_Arrow.Get()) a->Resume();
    GetGameObject()->SetActive(true);
    CanvasGroup* g = GetComponent<CanvasGroup>();
    if (!g) return;
    g->SetAlpha(0.0f);
    Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 1.0f).SetTarget(g);
}

void MetronomeController::Hide() {
    CanvasGroup* g = GetComponent<CanvasGroup>();
    if (!g) {
        GetGameObject()->SetActive(false);
        return;
    }
    g->SetAlpha(1.0f);
    Ref<GameObject> go(GetGameObject());
    Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, 1.0f).SetTarget(g).OnComplete([go] {
        if (GameObject* o = go.Get()) o->SetActive(false);
    });
}

void MetronomeController::OnPointerDown(PointerEventData&) {
    SwingHelper* a = m_Arrow.Get();
    // Hide leaves the object active while it fades, so a second tap can still arrive; the pause
    // flag drops it, and one showing yields one result.
    if (!a || a->IsPaused()) return;
    // Pausing comes first so that the swing no longer changes Multiplier when the callback reads
    // it.
    a->Pause();
    Hide();
    if (OnMetronomeCompleteEvent) OnMetronomeCompleteEvent();
}

// --- The metronome on a screen ---------------------------------------------------------------------

void UIMetronomeBonus::Fields(FieldReader& f) {
    f("metronome", metronome);
    f("wonLabel", wonLabel);
    f("maxMultiplier", maxMultiplier);
}

void UIMetronomeBonus::OnDestroy() {
    if (MetronomeController* m = metronome.Get()) m->OnMetronomeCompleteEvent = nullptr;
}

void UIMetronomeBonus::ShowMetronome() {
    MetronomeController* m = metronome.Get();
    if (!m) return;
    if (GameObject* w = wonLabel.Get()) w->SetActive(false);
    if (SwingHelper* a = m->m_Arrow.Get()) a->MaxMultiplier = maxMultiplier;
    // The callback is assigned, not added, so repeated showings do not stack it and one tap
    // reports once.
    m->OnMetronomeCompleteEvent = [self = Ref<UIMetronomeBonus>(this)] {
        if (UIMetronomeBonus* me = self.Get()) me->OnMetronomeComplete();
    };
    m->Show();
}

void UIMetronomeBonus::HideMetronome() {
    if (GameObject* w = wonLabel.Get()) w->SetActive(false);
    MetronomeController* m = metronome.Get();
    if (!m) return;
    // A fade still running from the last stop must not switch the next showing off.
    if (CanvasGroup* g = m->GetComponent<CanvasGroup>()) Tweens::KillAll(g);
    m->GetGameObject()->SetActive(false);
}

void UIMetronomeBonus::OnMetronomeComplete() {
    MetronomeController* m = metronome.Get();
    SwingHelper* arrow = m ? m->m_Arrow.Get() : nullptr;
    int multiplier = arrow ? arrow->Multiplier : 1;
    Log::Info("METRONOME: stopped on x" + std::to_string(multiplier));
    if (multiplier <= 1) return;
    GameManager* gm = GameManager::Instance();
    UIManager* ui = UIManager::Instance();
    UIPanelMoneyCounter* counter = ui ? ui->MoneyCounter() : nullptr;
    if (!gm || !counter) return;
    counter->SetCounterBonus(static_cast<float>(multiplier), gm->UserProgress().LevelCurrent());
    // Reached after the counter has taken the factor, so the label does not appear without a
    // bonus.
    if (GameObject* w = wonLabel.Get()) w->SetActive(true);
}

}  // namespace tp
