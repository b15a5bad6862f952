/*
 * Turns the clip events of a skeleton into visible changes on sprites and objects. Awake
 * subscribes to the skeleton, and each clip start goes to Apply, which runs through the looks in
 * list order, so a later match overrides an earlier one. LateUpdate handles what changes between
 * clips: facing, bone offset and alpha. OnDestroy undoes the subscriptions.
 */
#include "fishlevels/common/SkeletonClipLooks.h"

#include <cmath>
#include <string_view>

#include "core/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {

TP_REGISTER_COMPONENT(SkeletonClipLooks);

void SkeletonClipLooks::Look::Fields(FieldReader& f) {
    f("clip", clip);
    f("skin", skin);
    // Has records whether the data names the field, so a look that leaves it out keeps the current
    // value instead of forcing the default.
    setColor = f.Has("color");
    f("color", color);
    f("tint", tint);
    f("show", show);
    f("hide", hide);
    f("flash", flash);
    setScale = f.Has("scale");
    f("scale", scale);
    setRotation = f.Has("rotation");
    f("rotation", rotation);
    setLabel = f.Has("label");
    f("label", label);
}

bool SkeletonClipLooks::Look::Matches(const std::string& clipName) const {
    size_t star = clip.find('*');
    if (star == std::string::npos) return clipName == clip;
    // Only the first star is a wildcard. For "fish_*_lava" the head is "fish_" and the tail
    // "_lava", 10 characters together; the length test rejects "fish_lava" (9), where the two
    // would overlap.
    std::string_view head(clip.data(), star), tail(clip.data() + star + 1, clip.size() - star - 1);
    std::string_view name(clipName);
    return name.size() >= head.size() + tail.size() && name.substr(0, head.size()) == head &&
           name.substr(name.size() - tail.size()) == tail;
}

void SkeletonClipLooks::Fields(FieldReader& f) {
    f("looks", looks);
    f("pose", pose);
    f("skeleton", skeleton);
    f("bone", bone);
    f("faceMotion", faceMotion);
}

void SkeletonClipLooks::Awake() {
    m_skeleton = skeleton ? skeleton.Get() : GetComponentInParent<SkeletonAnimation>(true);
    m_sprite = GetComponent<SpriteRenderer>();
    if (auto* s = m_skeleton.Get()) {
        s->OnStart.Add(this, &SkeletonClipLooks::OnClipStart);
        s->OnComplete.Add(this, &SkeletonClipLooks::OnClipDone);
        s->OnEnd.Add(this, &SkeletonClipLooks::OnClipDone);
    }
}

void SkeletonClipLooks::Start() {
    // The bone offset is added to this fixed place every frame; adding it to the current position
    // would make the pose drift away.
    m_basePosition = (pose ? pose.Get() : GetTransform())->LocalPosition();
    // A clip started before this look listened (set in the scene data) still shows.
    if (auto* s = m_skeleton.Get(); s && !s->CurrentClipName().empty()) Apply(s->CurrentClipName());
}

void SkeletonClipLooks::LateUpdate() {
    if (faceMotion)
        if (Transform* mover = GetTransform()->Parent()) {
            float x = mover->Position().x;
            float dx = x - m_lastX;
            // The first frame has no earlier x to compare with, so it only records one. Steps of
            // 0.001 or less do not turn the look, which keeps jitter from flipping it.
            if (m_tracking && std::fabs(dx) > 0.001f) {
                // Facing is the sign of the mover's own x scale times this look's.
                bool moverFlipped = mover->LocalScale().x < 0.0f;
                Vec2 s = GetTransform()->LocalScale();
                bool wantRight = dx > 0.0f;
                // Two mirrorings cancel out: mover 1 with look -1 faces left, mover -1 with look
                // -1 faces right.
                bool facesRight = (s.x < 0.0f) == moverFlipped;
                if (wantRight != facesRight) GetTransform()->SetLocalScale({-s.x, s.y});
            }
            m_tracking = true;
            m_lastX = x;
        }
    SkeletonAnimation* s = m_skeleton.Get();
    if (s && !bone.empty())
        if (SkeletonBone* b = s->FindBone(bone)) (pose ? pose.Get() : GetTransform())->SetLocalPosition(m_basePosition + b->SkeletonPosition());
    SpriteRenderer* own = m_sprite.Get();
    // Children are written only when this sprite's alpha changes. m_alpha starts at 1, so an
    // opaque sprite leaves its children's own alpha alone at first.
    if (!own || own->GetColor().a == m_alpha) return;
    m_alpha = own->GetColor().a;
    for (SpriteRenderer* r : GetGameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (r == own) continue;
        Color c = r->GetColor();
        c.a = m_alpha;
        r->SetColor(c);
    }
}

void SkeletonClipLooks::OnDestroy() {
    if (auto* s = m_skeleton.Get()) {
        s->OnStart.Remove(this, &SkeletonClipLooks::OnClipStart);
        s->OnComplete.Remove(this, &SkeletonClipLooks::OnClipDone);
        s->OnEnd.Remove(this, &SkeletonClipLooks::OnClipDone);
    }
}

void SkeletonClipLooks::OnClipDone(const std::string& clip) {
    // Both completion and end of a clip arrive here. The first one empties m_flashClip, so the
    // second finds no match, and the end of an unrelated clip hides nothing.
    if (clip != m_flashClip) return;
    for (const Ref<GameObject>& go : m_flashing)
        if (go) go->SetActive(false);
    m_flashing.clear();
    m_flashClip.clear();
}

void SkeletonClipLooks::OnClipStart(const std::string& clip) { Apply(clip); }

void SkeletonClipLooks::Apply(const std::string& clip) {
    Transform* t = pose ? pose.Get() : GetTransform();
    // Ends a flash left by the previous clip before new looks apply; with no flash pending the
    // list is empty and nothing happens.
    OnClipDone(m_flashClip);
    for (const Look& look : looks) {
        if (!look.Matches(clip)) continue;
        if (!look.skin.empty() && (!m_skeleton || m_skeleton->Skin() != look.skin)) continue;
        if (look.setColor) {
            if (auto* s = m_sprite.Get()) s->SetColor(look.color);
            for (const Ref<GameObject>& go : look.tint)
                if (go)
                    if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->SetColor(look.color);
        }
        // Hide, then show, then flash: an object listed in several of them ends up visible.
        for (const Ref<GameObject>& go : look.hide)
            if (go) go->SetActive(false);
        for (const Ref<GameObject>& go : look.show)
            if (go) go->SetActive(true);
        for (const Ref<GameObject>& go : look.flash)
            if (go) {
                go->SetActive(true);
                m_flashing.push_back(go);
                m_flashClip = clip;
            }
        if (look.setScale) {
            Vec2 sc = look.scale;
            // A look that turns with its motion keeps the way it faces.
            if (faceMotion && t->LocalScale().x < 0.0f) sc.x = -std::fabs(sc.x);
            t->SetLocalScale(sc);
        }
        if (look.setRotation) t->SetLocalRotation(look.rotation);
        if (look.setLabel)
            if (auto* sr = m_sprite.Get()) sr->SetLabel(look.label.empty() ? std::string() : Localizator::Get(look.label));
    }
}

}  // namespace tp
