/*
 * Turns the place of one page corner into a folded page. The state decides who moves the corner:
 * the mouse in Update, or a one-second tween started by either scroll method. LateUpdate then
 * derives the page's rotation and the fold mask from wherever the corner ended up, so neither
 * mover deals with the fold. Show has to come first to make the page Ready; in None and Complete
 * the fold is left alone.
 */
#include "minigames/painter/CurlController.h"

#include <cmath>

#include "minigames/painter/ShapeTemplate.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(CurlController);

void CurlController::Fields(FieldReader& f) {
    f("startPosition", startPosition);
    f("endPosition", endPosition);
    f("frontSprite", frontSprite);
    f("backSprite", backSprite);
    f("maskGlobalSprite", maskGlobalSprite);
    f("maskFrontSprite", maskFrontSprite);
    f("FrontTransform", FrontTransform);
    f("MaskTransform", MaskTransform);
}

void CurlController::Start() { m_layerMask = Layers::GetMask({"Easel"}); }

void CurlController::Show(std::shared_ptr<Sprite> front, std::shared_ptr<Sprite>, const Template* shapeTemplate) {
    m_state = State::Ready;
    GetGameObject()->SetActive(true);
    if (SpriteRenderer* f = frontSprite.Get()) {
        f->SetSprite(std::move(front));
        // The page is drawn everywhere except under the mask, which turns the shape into a hole.
        f->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
        f->SetSortingLayerName("curleffect_front");
        f->SetSortingOrder(0);
    }
    if (SpriteRenderer* b = backSprite.Get()) b->SetEnabled(false);
    if (SpriteMask* m = maskFrontSprite.Get()) {
        ShapeInfo shape = ShapeInfo::Of(shapeTemplate);
        m->GetTransform()->SetLocalPosition(shape.position);
        shape.ApplyTo(*m);
        // The range from -1 to 1 brackets the page's own order of 0 in the same layer. Change the
        // layer or order of one and the other has to follow.
        m->SetCustomRangeActive(true);
        m->SetBackSorting("curleffect_front", -1);
        m->SetFrontSorting("curleffect_front", 1);
    }
    if (SpriteMask* g = maskGlobalSprite.Get()) {
        g->GetGameObject()->SetActive(true);
        g->SetCustomRangeActive(false);
    }
    // The rotation needs its own reset: with the corner at the origin UpdateFold returns early and
    // would keep the last page's angle.
    if (Transform* t = FrontTransform.Get()) {
        t->SetLocalPosition({0.0f, 0.0f});
        t->SetLocalRotation(0.0f);
    }
}

void CurlController::Hide() {
    m_state = State::None;
    m_started = false;
    GetGameObject()->SetActive(false);
}

void CurlController::DoAutoScroll() {
    m_state = State::AutoScroll;
    Transform* t = FrontTransform.Get();
    if (!t || !endPosition) return;
    // The tween may outlive this component, so the callback holds a Ref and does nothing once it
    // is empty.
    Ref<CurlController> self(this);
    Tweens::Move(t, endPosition->Position(), 1.0f).OnComplete([self] {
        CurlController* c = self.Get();
        if (!c) return;
        // Set before the event, so a handler that calls Show or starts another scroll keeps the
        // state it sets.
        c->m_state = State::Complete;
        if (c->OnCompleteEffectEvent.HasSubscribers()) c->OnCompleteEffectEvent.Invoke();
    });
}

void CurlController::DoAutoBackScroll() {
    m_state = State::AutoScroll;
    Transform* t = FrontTransform.Get();
    if (!t || !startPosition) return;
    Ref<CurlController> self(this);
    Tweens::Move(t, startPosition->Position(), 1.0f).OnComplete([self] {
        CurlController* c = self.Get();
        if (!c) return;
        c->m_state = State::Complete;
        // Puts the corner exactly on its local origin, wherever startPosition lies, ready for a
        // flat page.
        if (Transform* ft = c->FrontTransform.Get()) ft->SetLocalPosition({0.0f, 0.0f});
        if (c->OnCompleteEffectEvent.HasSubscribers()) c->OnCompleteEffectEvent.Invoke();
    });
}

void CurlController::LateUpdate() {
    if (m_state == State::Ready || m_state == State::Dragging || m_state == State::AutoScroll) UpdateFold();
}

void CurlController::UpdateFold() {
    Transform* t = FrontTransform.Get();
    if (!t) return;
    Vec2 p = t->LocalPosition();
    theta = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
    // On or beyond either axis there is no fold to compute, and the last rotation stays. A corner
    // at rest gives an angle of 0 and ends here too.
    if (!(theta > 0.0f && theta < 90.0f)) return;
    // A corner at (1, 1) gives theta 45 and a page rotation of -90, with the mask at half that,
    // -45. Near the x axis the page approaches -180, fully turned over; near the y axis it
    // approaches 0.
    float a = (90.0f - theta) * -2.0f;
    t->SetLocalRotation(a);
    if (Transform* m = MaskTransform.Get()) {
        m->SetPosition((GetTransform()->Position() + t->Position()) * 0.5f);
        m->SetLocalRotation(a / 2.0f);
    }
}

// Leaves `hit` untouched when it returns false. Drag fetches the camera beforehand; without one
// nothing is hit.
bool CurlController::HitCanvas(Vec2& hit) const {
    Camera* cam = m_cam.Get();
    if (!cam) return false;
    Vec2 world = cam->ScreenToWorldPoint(Input::MousePosition());
    for (Collider2D* c : Physics2D::OverlapPointAll(world, m_layerMask))
        if (c->GetGameObject()->CompareTag("canvas")) {
            hit = world;
            return true;
        }
    return false;
}

void CurlController::Update() {
    if (m_dragAvailable && (m_state == State::Ready || m_state == State::Dragging)) Drag();
}

void CurlController::Drag() {
    if (!m_cam) m_cam = Camera::Main();
    Transform* t = FrontTransform.Get();
    if (!t) return;
    Vec2 hit;
    // A press anywhere raises the click event, but only one on the canvas begins a drag. The
    // return leaves the first movement to a later frame, measured from the point stored here.
    if (Input::GetMouseButtonDown(0)) {
        m_started = true;
        if (OnFirstClickEvent.HasSubscribers()) OnFirstClickEvent.Invoke();
        if (HitCanvas(hit)) {
            m_state = State::Dragging;
            if (startPosition) Tweens::KillAll(startPosition.Get());
            m_touchStartPosition = m_touchPrevPosition = hit;
        }
        return;
    }
    if (m_started && Input::GetMouseButton(0) && HitCanvas(hit)) {
        Vec2 before = t->Position();
        t->SetPosition(before + (hit - m_touchPrevPosition));
        Vec2 local = t->LocalPosition();
        // The corner may not leave the positive quadrant. A refused move keeps the previous touch
        // point, so the next frame measures from the last accepted one and the page does not drift
        // from the pointer.
        if (local.x < 0.0f || local.y < 0.0f) {
            t->SetPosition(before);
            return;
        }
        m_touchPrevPosition = hit;
        // Both axes must pass the limit: (8, 6) keeps dragging, (7.5, 7.2) peels. The new state
        // also stops further drag handling.
        if (local.x > kPeelCorner && local.y > kPeelCorner) DoAutoScroll();
        return;
    }
    if (startPosition) {
        Vec2 to = startPosition->Position();
        float d = Vec2::Distance(GetTransform()->Position(), to);
        t->SetPosition(Vec2::Lerp(t->Position(), to, std::min(d, 1.0f)));
    }
}

}  // namespace tp
