/*
 * Turns one picture ring by drag, tap or scripted tween and decides when it counts as solved. A
 * press stores the angle between finger and ring, Update keeps that angle while the finger moves,
 * and a short press starts a tween towards upright instead. Drags and taps end in
 * CheckAndComplete, which calls Complete when the ring is close enough. Scripted turns share one
 * tween handle, m_turn, and set m_locked so that presses are ignored until they finish.
 */
#include "minigames/circles/Circle.h"

#include <cmath>

#include "core/levels/LevelUi.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tp {

TP_REGISTER_COMPONENT(Circle);

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

Tween FadeImage(ui::Image* image, float to, float seconds) {
    // A fade under way (the borders fade in as the rings appear) gives way to the new one.
    Tweens::KillAll(image);
    return Tweens::To(image, [image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, to, seconds);
}
}  // namespace

void Circle::Fields(FieldReader& f) {
    f("_borderImage", _borderImage);
    f("Image", Image);
    f("Light", Light);
    f("Border", Border);
    f("Mask", Mask);
}

void Circle::Start() {
    if (ui::Image* border = _borderImage.Get()) border->SetAlphaHitTestMinimumThreshold(0.5f);
}

// The setters and end callbacks of the turns also look the ring up through a Ref, so a late call
// finds no ring and does nothing.
void Circle::OnDestroy() { m_turn.Kill(); }

// All reading and turning of the ring goes through this rectangle. Without a Border the
// component's own transform serves, and the result is null if that is not a RectTransform.
RectTransform* Circle::Rect() const {
    if (RectTransform* b = Border.Get()) return b;
    return dynamic_cast<RectTransform*>(GetTransform());
}

// --- Geometry ---------------------------------------------------------------------------------------

Vec2 Circle::DirectionFromScreenCentre(Vec2 screen) {
    Vec2 centre{static_cast<float>(Application::ScreenWidth() / 2), static_cast<float>(Application::ScreenHeight() / 2)};
    Vec2 d = screen - centre;
    float len = d.Length();
    return len <= 0.00001f ? Vec2{} : d / len;
}

// Needs no unit vectors, since atan2 depends only on the ratio of its arguments. The result lies
// between -180 and 180 degrees.
float Circle::SignedAngle(Vec2 from, Vec2 to) { return std::atan2(Vec2::Cross(from, to), Vec2::Dot(from, to)) * kRadToDeg; }

float Circle::UnsignedAngle(Vec2 a, Vec2 b) {
    float la = a.Length(), lb = b.Length();
    if (la * lb < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos gives NaN; the clamp prevents
    // that.
    return std::acos(Mathf::Clamp(Vec2::Dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRadToDeg;
}

Vec2 Circle::GetRedAxis() const {
    RectTransform* r = Rect();
    return r ? r->Right() : Vec2{1.0f, 0.0f};
}

float Circle::Angle() const {
    RectTransform* r = Rect();
    return r ? r->Rotation() : 0.0f;
}

void Circle::SetAxis(Vec2 axis) {
    RectTransform* r = Rect();
    if (!r || axis.SqrLength() <= 0.0f) return;
    // Only the direction of the axis counts, so callers may pass vectors of any length above zero.
    r->SetRotation(std::atan2(axis.y, axis.x) * kRadToDeg);
}

Vec2 Circle::GetRightCircleWorldPosition() const {
    RectTransform* border = Border.Get();
    if (!border) return {};
    // A border 400 units wide gives 400 / 2 - 30 = 170 units to the right of its centre.
    float along = border->GetRect().width / 2.0f - 30.0f;
    return border->LocalToWorld().Apply(border->GetRect().Center() + Vec2{along, 0.0f});
}

void Circle::ShowLight(bool on) {
    if (GameObject* light = Light.Get()) light->SetActive(on);
}

// --- Touch ------------------------------------------------------------------------------------------

void Circle::OnPointerDown(PointerEventData& e) {
    if (m_complete || m_locked) return;
    m_mdown = true;
    m_downtime = Time::GameTime();
    Vec2 d = DirectionFromScreenCentre(e.position);
    // The offset from finger to ring axis keeps the ring from jumping on the press. With the
    // finger at 30 degrees and the axis at 75 it is 45; moving the finger to 50 turns the axis to
    // 95.
    m_angle = SignedAngle(d, GetRedAxis());
    ShowLight(true);
}

void Circle::Update() {
    if (!m_mdown) return;
    Vec2 d = DirectionFromScreenCentre(Input::MousePosition());
    // On the exact screen centre the finger has no direction, so the ring keeps its angle.
    if (d.SqrLength() > 0.0f) SetAxis(d.Rotated(m_angle));
    CheckAndComplete();
}

void Circle::OnPointerUp(PointerEventData&) {
    // A ring solved during the drag returns here; Complete has already ended the press and hidden
    // the light.
    if (m_complete || m_locked) return;
    m_mdown = false;
    ShowLight(false);
    if (Time::GameTime() - m_downtime >= kTapTime) return;
    // A tap: at most 18 degrees towards upright, the shorter way.
    float angle = SignedAngle(Vec2{1.0f, 0.0f}, GetRedAxis());
    // The step is given in radians and converted here. A ring at 50 degrees goes to 32 and stays
    // unsolved; one at 25 goes to 7, which the check after the turn accepts; one at 12 goes
    // straight to 0.
    float step = Mathf::Clamp(-angle, -kTapStep * kRadToDeg, kTapStep * kRadToDeg);
    Vec2 target = Vec2{1.0f, 0.0f}.Rotated(angle + step);
    Ref<Circle> self(this);
    RunToComplete(target, [self] {
        if (Circle* c = self.Get()) c->CheckAndComplete();
    }, kTapTurnTime);
}

void Circle::CheckAndComplete() {
    // Keeps a later check from shrinking the border and speeding up the counter again.
    if (m_complete) return;
    Vec2 axis = GetRedAxis();
    Vec2 x{1.0f, 0.0f};
    // Exactly 10 degrees is not enough; 9.9 on either side is.
    if (UnsignedAngle(axis, x) >= kSolvedAngle && axis.SqrLength() > 0.0f) return;
    Complete();
    LevelUi::SpeedUpMoneyCounter(1000.0f, 1.5f);
}

void Circle::Complete() {
    m_mdown = false;
    // Set before the callback runs, so onCompleted already sees the ring as complete.
    m_complete = true;
    m_turn.Kill(false);
    if (RectTransform* r = Rect()) r->SetRotation(0.0f);
    if (RectTransform* border = Border.Get()) border->SetSizeDelta(border->SizeDelta() - Vec2{10.0f, 10.0f});
    ShowLight(false);
    // Moved out first: the callback may hand this ring a new one.
    std::function<void()> done = std::move(onCompleted);
    onCompleted = nullptr;
    if (done) done();
    if (ui::Image* border = _borderImage.Get()) FadeImage(border, 0.0f, BORDER_HIDE_TIME);
}

// --- Turns ------------------------------------------------------------------------------------------

void Circle::RunToComplete(Vec2 end, std::function<void()> onComplete, float time) {
    m_locked = true;
    m_turn.Kill(false);
    Ref<Circle> self(this);
    // The tween blends the axis as a vector, which gets shorter on the way; SetAxis uses only its
    // direction.
    m_turn = Tweens::To(this, [self] { return self ? self->GetRedAxis() : Vec2{1.0f, 0.0f}; },
                        [self](Vec2 v) {
                            if (Circle* c = self.Get()) c->SetAxis(v);
                        },
                        end, time)
                 .OnComplete([self, done = std::move(onComplete)] {
                     Circle* c = self.Get();
                     if (!c) return;
                     // The handle and the lock are released before the callback, so a turn started
                     // by the callback keeps its own handle and lock.
                     c->m_turn = Tween{};
                     c->m_locked = false;
                     if (done) done();
                 });
}

void Circle::RotateCorrectly(std::function<void()> onCompletedCall) {
    RectTransform* r = Rect();
    if (!r) return;
    m_locked = true;
    m_turn.Kill(false);
    Ref<Circle> self(this);
    m_turn = Tweens::Rotate(r, 0.0f, TIME_OF_ROTATE_CORRECTLY).OnComplete([self, done = std::move(onCompletedCall)] {
        Circle* c = self.Get();
        if (!c) return;
        c->m_turn = Tween{};
        // Solves the ring without an angle check. onCompleted fires inside Complete, before the
        // callback passed to this method, and the lock is never lifted.
        c->Complete();
        if (done) done();
    });
}

void Circle::DemonstrateOfRotateCorrectly(std::function<void()> onEnded) {
    RectTransform* r = Rect();
    if (!r) return;
    m_locked = true;
    m_turn.Kill(false);
    // The starting angle is kept for the way back, because the first tween leaves the ring at 0.
    float remembered = Mathf::NormalizeAngle(r->Rotation());
    Ref<Circle> self(this);
    m_turn = Tweens::Rotate(r, 0.0f, TIME_OF_ROTATE_CORRECTLY).OnComplete([self, remembered, done = std::move(onEnded)] {
        Circle* c = self.Get();
        RectTransform* rect = c ? c->Rect() : nullptr;
        if (!rect) return;
        // The second leg replaces the first in m_turn, so OnDestroy or a new turn can stop
        // whichever is running. Neither leg calls CheckAndComplete, so reaching upright solves
        // nothing.
        c->m_turn = Tweens::Rotate(rect, remembered, TIME_OF_ROTATE_CORRECTLY).OnComplete([self, done] {
            Circle* ring = self.Get();
            if (!ring) return;
            ring->m_turn = Tween{};
            ring->m_locked = false;
            if (done) done();
        });
    });
}

void Circle::StartTurn(float angle, float time) {
    RectTransform* r = Rect();
    if (!r) return;
    m_locked = true;
    m_turn.Kill(false);
    Ref<Circle> self(this);
    // The end of this turn only lifts the lock. A ring left at 5 degrees stays unsolved until a
    // press or a tap runs the check.
    m_turn = Tweens::LocalRotate(r, angle, time).OnComplete([self] {
        if (Circle* c = self.Get()) {
            c->m_turn = Tween{};
            c->m_locked = false;
        }
    });
}

void Circle::HideBorder() {
    if (ui::Image* border = _borderImage.Get()) FadeImage(border, 0.0f, BORDER_HIDE_TIME);
}

// Takes the border away at once, where HideBorder fades it out and leaves the image enabled.
void Circle::DisableBorder() {
    if (ui::Image* border = _borderImage.Get()) border->SetEnabled(false);
}

}  // namespace tp
