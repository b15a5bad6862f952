/*
 * Reacts to a skeleton's clips by recolouring the body sprite and switching child objects. Awake
 * records the defaults and subscribes to the start and complete events; from then on each start
 * first restores those defaults and then applies the matching look, while LateUpdate carries the
 * body's alpha over to the child sprites.
 */
#include "platform/anim/SkeletonLook.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {

TP_REGISTER_COMPONENT(SkeletonLook);

void SkeletonLook::Look::Fields(FieldReader& f) {
    f("match", match);
    f("color", color);
    f("show", show);
    f("hide", hide);
    f("whilePlaying", whilePlaying);
}

void SkeletonLook::Fields(FieldReader& f) { f("looks", looks); }

void SkeletonLook::Awake() {
    m_skeleton = GetComponent<SkeletonAnimation>();
    m_body = GetComponent<SpriteRenderer>();
    if (SpriteRenderer* body = m_body.Get()) m_bodyColor = body->GetColor();
    // An object named by several looks is stored once, with the active state it had before a look
    // touched it.
    auto remember = [this](const Ref<GameObject>& go) {
        if (!go) return;
        for (const Toggle& t : m_toggles)
            if (t.go == go) return;
        m_toggles.push_back({go, go->ActiveSelf()});
    };
    for (const Look& l : looks) {
        for (const auto& go : l.show) remember(go);
        for (const auto& go : l.hide) remember(go);
    }
    for (SpriteRenderer* s : GetGameObject()->GetComponentsInChildren<SpriteRenderer>(true))
        if (s != m_body.Get()) m_parts.push_back({s, s->GetColor().a});
    if (SkeletonAnimation* s = m_skeleton.Get()) {
        s->OnStart.Add(this, &SkeletonLook::OnClipStart);
        s->OnComplete.Add(this, &SkeletonLook::OnClipComplete);
    }
}

void SkeletonLook::OnDestroy() {
    if (SkeletonAnimation* s = m_skeleton.Get()) {
        s->OnStart.Remove(this, &SkeletonLook::OnClipStart);
        s->OnComplete.Remove(this, &SkeletonLook::OnClipComplete);
    }
}

// The first match in list order wins, so a narrower `match` must stand before a broader one. An
// empty one is skipped because find would report it in every name.
const SkeletonLook::Look* SkeletonLook::LookFor(const std::string& clip) const {
    for (const Look& l : looks)
        if (!l.match.empty() && clip.find(l.match) != std::string::npos) return &l;
    return nullptr;
}

void SkeletonLook::Restore() {
    for (const Toggle& t : m_toggles)
        if (GameObject* go = t.go.Get()) go->SetActive(t.active);
    if (SpriteRenderer* body = m_body.Get()) body->SetColor(m_bodyColor.WithAlpha(body->GetColor().a));
}

// Restoring first keeps the last look's objects from lingering. Hiding comes before showing, so an
// object in both lists ends up shown.
void SkeletonLook::OnClipStart(const std::string& clip) {
    m_shownClip = clip;
    Restore();
    const Look* look = LookFor(clip);
    if (!look) return;
    if (SpriteRenderer* body = m_body.Get(); body && look->color.a > 0.0f)
        body->SetColor(look->color.WithAlpha(body->GetColor().a));
    for (const auto& go : look->hide)
        if (GameObject* g = go.Get()) g->SetActive(false);
    for (const auto& go : look->show)
        if (GameObject* g = go.Get()) g->SetActive(true);
}

void SkeletonLook::OnClipComplete(const std::string& clip) {
    SkeletonAnimation* s = m_skeleton.Get();
    // Ignored for a clip that is no longer the one shown, and while the current clip loops.
    if (clip != m_shownClip || !s || s->IsCurrentLooping()) return;
    if (const Look* look = LookFor(clip); look && look->whilePlaying) Restore();
}

void SkeletonLook::LateUpdate() {
    SpriteRenderer* body = m_body.Get();
    if (!body) return;
    float alpha = body->GetColor().a;
    if (std::fabs(alpha - m_partsAlpha) < 1e-4f) return;
    m_partsAlpha = alpha;
    // The alpha recorded in Awake is the base, so repeated fades do not compound: a part at 0.5
    // under a body at 0.5 gets 0.25.
    for (const Part& p : m_parts)
        if (SpriteRenderer* s = p.sprite.Get()) s->SetColor(s->GetColor().WithAlpha(p.alpha * alpha));
}

}  // namespace tp
