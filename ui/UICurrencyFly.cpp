/*
 * Flies one icon in two overlapping relative moves, then scales it up and fades it out. Both DoFly
 * forms call Prepare to clear the state of an earlier flight, start the moves and leave the ending
 * to GrowAndFade, whose last tween runs the callback.
 */
#include "ui/UICurrencyFly.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/UIRandom.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/CameraFXController.h"

namespace tp {

TP_REGISTER_COMPONENT(UICurrencyFly);

void UICurrencyFly::Fields(FieldReader& f) { f("m_image", m_image); }

void UICurrencyFly::Prepare(std::function<void()> endCallback) {
    Log::Info("UI Currency Fly: Do Fly!");
    if (!m_image) m_image.Reset(GetComponent<ui::Image>());
    m_endCallback = std::move(endCallback);
    Transform* t = GetTransform();
    // Moves left from an earlier flight would add to the new relative ones and spoil the end
    // point.
    Tweens::KillAll(t, false);
    if (ui::Image* img = m_image.Get()) {
        Tweens::KillAll(img, false);
        img->SetAlpha(1.0f);
    }
    t->SetLocalScale({1.0f, 1.0f});
}

void UICurrencyFly::GrowAndFade(float scaleDelay, float fadeDelay) {
    Transform* t = GetTransform();
    Tweens::Scale(t, 2.0f, 1.0f).SetDelay(scaleDelay);
    Ref<UICurrencyFly> self(this);
    auto done = [self] {
        UICurrencyFly* me = self.Get();
        if (!me) return;
        // Cleared before the call, so a callback that sends this icon off again keeps its new
        // callback.
        auto cb = std::move(me->m_endCallback);
        me->m_endCallback = nullptr;
        if (cb) cb();
    };
    if (ui::Image* img = m_image.Get()) {
        Tweens::To(img, [img] { return img->Alpha(); }, [img](float a) { img->SetAlpha(a); }, 0.0f, 0.5f)
            .SetDelay(fadeDelay)
            .OnComplete(done);
    } else {
        // Without an image a timer stands in for the fade; bound to t, it is killed by the next
        // Prepare.
        Tweens::DelayedCall(fadeDelay + 0.5f, done, false).SetTarget(t);
    }
}

void UICurrencyFly::DoFly(Vec2 to, std::function<void()> endCallback) {
    Prepare(std::move(endCallback));
    CameraFXController* fx = CameraFXController::Instance();
    float d = UIRandom::Range(1.0f, 2.0f);
    Vec2 m = fx ? fx->GetRandomPositionAboutCenterScreen(0.25f) : to;
    Transform* t = GetTransform();
    Vec2 p = t->Position();
    // Two relative moves add up to a curve from here to `to`, bent towards m.
    Tweens::Move(t, m - p, d).SetRelative(true).SetEase(Ease::OutCubic);
    Tweens::Move(t, to - m, d).SetRelative(true).SetEase(Ease::InCirc);
    // For d = 1.2 the flight ends at 1.2 s, growth and fade start at 1.8 s and the callback runs
    // at 2.3 s.
    GrowAndFade(1.5f * d, 1.5f * d);
}

void UICurrencyFly::DoFly(Vec2 from, Vec2 to, std::function<void()> endCallback) {
    Prepare(std::move(endCallback));
    CameraFXController* fx = CameraFXController::Instance();
    float d = UIRandom::Range(1.0f, 2.0f);
    Vec2 c = fx ? fx->GetCenterScreen() : Vec2{};
    Vec2 q = fx ? fx->GetRandomPositionAboutCenterScreen(1.0f) : Vec2{};
    Vec2 m = c + q;
    Transform* t = GetTransform();
    // The two moves sum to `to` minus `from`, whatever m is, so the icon lands right only if it
    // stands at `from`.
    Tweens::Move(t, m - from, d).SetRelative(true).SetEase(Ease::OutCubic);
    Tweens::Move(t, to - m, d).SetRelative(true).SetEase(Ease::InCirc);
    GrowAndFade(d, d + 0.5f);
}

}  // namespace tp
