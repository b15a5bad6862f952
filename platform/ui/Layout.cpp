#include "platform/ui/Layout.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace tp::ui {

TP_REGISTER_COMPONENT(LayoutElement);
TP_REGISTER_COMPONENT(VerticalLayoutGroup);
TP_REGISTER_COMPONENT(ContentSizeFitter);

void LayoutElement::Fields(FieldReader& f) {
    f("ignoreLayout", ignoreLayout);
    f("minWidth", minWidth, Range{-1.0f, 100000.0f});
    f("minHeight", minHeight, Range{-1.0f, 100000.0f});
    f("preferredWidth", preferredWidth, Range{-1.0f, 100000.0f});
    f("preferredHeight", preferredHeight, Range{-1.0f, 100000.0f});
    f("flexibleWidth", flexibleWidth, Range{-1.0f, 100000.0f});
    f("flexibleHeight", flexibleHeight, Range{-1.0f, 100000.0f});
}

namespace {

/// The controllers of one world, in creation order.
struct LayoutRegistry : World::ExtensionBase {
    std::vector<ILayoutController*> controllers;
};

}  // namespace

ILayoutController::ILayoutController() : m_layoutWorld(World::Current()) {
    if (m_layoutWorld) m_layoutWorld->Extension<LayoutRegistry>().controllers.push_back(this);
}

ILayoutController::~ILayoutController() {
    // The world's objects die before its extensions: the registry is still there.
    if (!m_layoutWorld) return;
    if (auto* reg = m_layoutWorld->FindExtension<LayoutRegistry>()) {
        auto& list = reg->controllers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

namespace {

LayoutElement* ElementOf(const RectTransform* rt) {
    for (LayoutElement* e : rt->GetGameObject()->GetComponents<LayoutElement>())
        if (e->Enabled()) return e;
    return nullptr;
}

VerticalLayoutGroup* GroupOf(const RectTransform* rt) {
    for (VerticalLayoutGroup* g : rt->GetGameObject()->GetComponents<VerticalLayoutGroup>())
        if (g->Enabled()) return g;
    return nullptr;
}

float GraphicSize(const RectTransform* rt, bool vertical) {
    float v = 0;
    for (Graphic* g : rt->GetGameObject()->GetComponents<Graphic>())
        if (g->Enabled()) v = std::max(v, vertical ? g->PreferredHeight() : g->PreferredWidth());
    return v;
}

/// Active children that take part in the layout.
std::vector<RectTransform*> LayoutChildren(const Transform* t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t->Children()) {
        auto* rc = dynamic_cast<RectTransform*>(c);
        if (!rc || !rc->GetGameObject()->ActiveSelf() || rc->GetGameObject()->IsDestroyPending()) continue;
        if (LayoutElement* e = ElementOf(rc); e && e->ignoreLayout) continue;
        out.push_back(rc);
    }
    return out;
}

/// Places a child along one axis from the parent's top (vertical) or left edge, as layouts do.
void SetChildAlongAxis(RectTransform* child, bool vertical, float pos, float size) {
    Vec2 aMin = child->AnchorMin(), aMax = child->AnchorMax(), ap = child->AnchoredPosition(), sd = child->SizeDelta();
    Vec2 pivot = child->Pivot();
    if (vertical) {
        aMin.y = aMax.y = 1.0f;
        sd.y = size;
        ap.y = -pos - size * (1.0f - pivot.y);
    } else {
        aMin.x = aMax.x = 0.0f;
        sd.x = size;
        ap.x = pos + size * pivot.x;
    }
    if (aMin != child->AnchorMin() || aMax != child->AnchorMax()) child->SetAnchors(aMin, aMax);
    if (sd != child->SizeDelta()) child->SetSizeDelta(sd);
    if (ap != child->AnchoredPosition()) child->SetAnchoredPosition(ap);
}

/// Fingerprint of a placement plan: which children, where, how big.
uint64_t PlanHash(const std::vector<RectTransform*>& kids, const std::vector<float>& pos, const std::vector<float>& size) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (size_t i = 0; i < kids.size(); ++i) {
        mix(reinterpret_cast<uintptr_t>(kids[i]));
        uint32_t a, b;
        std::memcpy(&a, &pos[i], 4);
        std::memcpy(&b, &size[i], 4);
        mix(a);
        mix(b);
    }
    mix(static_cast<uint64_t>(kids.size()) + 1);
    return h;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->Parent()) ++d;
    return d;
}

/// What a custom controller's work depends on: its rectangle and its children's.
uint64_t ControllerInputs(const Component* comp) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    auto mixRect = [&](const Transform* t) {
        auto* rt = dynamic_cast<const RectTransform*>(t);
        if (!rt) return;
        Rect r = rt->GetRect();
        for (float f : {r.width, r.height}) {
            uint32_t bits;
            std::memcpy(&bits, &f, 4);
            mix(bits);
        }
    };
    const Transform* t = comp->GetTransform();
    mixRect(t);
    for (const Transform* c : t->Children()) {
        mix(c->GetGameObject()->InstanceId() * 2 + (c->GetGameObject()->ActiveSelf() ? 1 : 0));
        mixRect(c);
    }
    return h;
}

/// Fingerprints of custom controllers by instance id (ids are never reused).
std::map<uint64_t, uint64_t>& LastInputs() {
    static std::map<uint64_t, uint64_t> m;
    return m;
}

/// Runs controllers parents first, horizontal steps before vertical ones. Unless `all`, a
/// controller other than the built-in ones runs only when its rectangle or its children changed
/// (as if the layout had been marked dirty), so game controllers need not be idempotent.
void RunControllers(std::vector<ILayoutController*> list, bool all = false) {
    std::vector<std::pair<ILayoutController*, int>> keyed;
    auto& last = LastInputs();
    if (last.size() > 4096) last.clear();
    for (ILayoutController* c : list) {
        auto* comp = dynamic_cast<Component*>(c);
        if (!comp || !comp->Enabled() || comp->IsDestroyPending()) continue;
        if (!dynamic_cast<VerticalLayoutGroup*>(c) && !dynamic_cast<ContentSizeFitter*>(c)) {
            uint64_t inputs = ControllerInputs(comp);
            auto it = last.find(comp->InstanceId());
            bool changed = it == last.end() || it->second != inputs;
            last[comp->InstanceId()] = inputs;
            if (!changed && !all) continue;
        }
        keyed.emplace_back(c, Depth(comp->GetTransform()) * 2 + (dynamic_cast<ILayoutSelfController*>(c) ? 0 : 1));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (auto& [c, k] : keyed) c->SetLayoutHorizontal();
    for (auto& [c, k] : keyed) c->SetLayoutVertical();
}

}  // namespace

namespace LayoutUtility {

float GetMinWidth(const RectTransform* rt) {
    if (LayoutElement* e = ElementOf(rt); e && e->minWidth >= 0) return e->minWidth;
    return 0.0f;
}

float GetMinHeight(const RectTransform* rt) {
    if (LayoutElement* e = ElementOf(rt); e && e->minHeight >= 0) return e->minHeight;
    if (VerticalLayoutGroup* g = GroupOf(rt)) return g->MinContentHeight();
    return 0.0f;
}

float GetPreferredWidth(const RectTransform* rt) {
    float pref;
    if (LayoutElement* e = ElementOf(rt); e && e->preferredWidth >= 0)
        pref = e->preferredWidth;
    else if (VerticalLayoutGroup* g = GroupOf(rt))
        pref = g->PreferredContentWidth();
    else
        pref = GraphicSize(rt, false);
    return std::max(pref, GetMinWidth(rt));
}

float GetPreferredHeight(const RectTransform* rt) {
    float pref;
    if (LayoutElement* e = ElementOf(rt); e && e->preferredHeight >= 0)
        pref = e->preferredHeight;
    else if (VerticalLayoutGroup* g = GroupOf(rt))
        pref = g->PreferredContentHeight();
    else
        pref = GraphicSize(rt, true);
    return std::max(pref, GetMinHeight(rt));
}

float GetFlexibleWidth(const RectTransform* rt) {
    if (LayoutElement* e = ElementOf(rt); e && e->flexibleWidth >= 0) return e->flexibleWidth;
    return 0.0f;
}

float GetFlexibleHeight(const RectTransform* rt) {
    if (LayoutElement* e = ElementOf(rt); e && e->flexibleHeight >= 0) return e->flexibleHeight;
    return 0.0f;
}

}  // namespace LayoutUtility

float VerticalLayoutGroup::PreferredContentHeight() const {
    auto kids = LayoutChildren(GetTransform());
    float h = padding.top + padding.bottom + spacing * std::max<int>(0, static_cast<int>(kids.size()) - 1);
    for (RectTransform* c : kids) h += childControlHeight ? LayoutUtility::GetPreferredHeight(c) : c->GetRect().height;
    return h;
}

float VerticalLayoutGroup::MinContentHeight() const {
    auto kids = LayoutChildren(GetTransform());
    float h = padding.top + padding.bottom + spacing * std::max<int>(0, static_cast<int>(kids.size()) - 1);
    for (RectTransform* c : kids) h += childControlHeight ? LayoutUtility::GetMinHeight(c) : c->GetRect().height;
    return h;
}

float VerticalLayoutGroup::PreferredContentWidth() const {
    float w = 0;
    for (RectTransform* c : LayoutChildren(GetTransform()))
        w = std::max(w, childControlWidth ? LayoutUtility::GetPreferredWidth(c) : c->GetRect().width);
    return w + padding.left + padding.right;
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    float inner = self->GetRect().width - padding.left - padding.right;
    float align = (childAlignment % 3) * 0.5f;
    auto kids = LayoutChildren(self);
    std::vector<float> positions, sizes;
    for (RectTransform* c : kids) {
        float size;
        if (childControlWidth) {
            float mn = LayoutUtility::GetMinWidth(c), pref = LayoutUtility::GetPreferredWidth(c);
            float flex = LayoutUtility::GetFlexibleWidth(c);
            if (childForceExpandWidth) flex = std::max(flex, 1.0f);
            size = std::max(mn, flex > 0 ? inner : std::min(pref, inner));
        } else {
            size = c->GetRect().width;
        }
        positions.push_back(padding.left + (inner - size) * align);
        sizes.push_back(size);
    }
    uint64_t h = PlanHash(kids, positions, sizes);
    if (h == m_lastHorizontal) return;
    m_lastHorizontal = h;
    for (size_t i = 0; i < kids.size(); ++i) SetChildAlongAxis(kids[i], false, positions[i], sizes[i]);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    auto kids = LayoutChildren(self);
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    float inner = self->GetRect().height - padding.top - padding.bottom;
    float gaps = spacing * std::max<int>(0, static_cast<int>(kids.size()) - 1);
    std::vector<float> sizes(kids.size());
    float used = gaps;
    if (childControlHeight) {
        std::vector<float> mins(kids.size()), prefs(kids.size()), flexes(kids.size());
        float totalMin = gaps, totalPref = gaps, totalFlex = 0;
        for (size_t i = 0; i < kids.size(); ++i) {
            mins[i] = LayoutUtility::GetMinHeight(kids[i]);
            prefs[i] = LayoutUtility::GetPreferredHeight(kids[i]);
            flexes[i] = LayoutUtility::GetFlexibleHeight(kids[i]);
            if (childForceExpandHeight) flexes[i] = std::max(flexes[i], 1.0f);
            totalMin += mins[i];
            totalPref += prefs[i];
            totalFlex += flexes[i];
        }
        for (size_t i = 0; i < kids.size(); ++i) {
            if (inner >= totalPref) {
                sizes[i] = prefs[i] + (totalFlex > 0 ? (inner - totalPref) * flexes[i] / totalFlex : 0.0f);
            } else if (inner >= totalMin && totalPref > totalMin) {
                float t = (inner - totalMin) / (totalPref - totalMin);
                sizes[i] = mins[i] + (prefs[i] - mins[i]) * t;
            } else {
                sizes[i] = mins[i];
            }
            used += sizes[i];
        }
    } else {
        for (size_t i = 0; i < kids.size(); ++i) used += sizes[i] = kids[i]->GetRect().height;
    }
    // Re-place only when the result changed, so tweens on children survive quiet frames.
    float pos = padding.top + std::max(0.0f, inner - used) * ((childAlignment / 3) * 0.5f);
    std::vector<float> positions(kids.size());
    for (size_t i = 0; i < kids.size(); ++i) {
        positions[i] = pos;
        pos += sizes[i] + spacing;
    }
    uint64_t h = PlanHash(kids, positions, sizes);
    if (h == m_lastVertical) return;
    m_lastVertical = h;
    for (size_t i = 0; i < kids.size(); ++i) SetChildAlongAxis(kids[i], true, positions[i], sizes[i]);
}

void VerticalLayoutGroup::Fields(FieldReader& f) {
    std::vector<float> p{padding.left, padding.bottom, padding.right, padding.top};
    f("padding", p);
    if (p.size() == 4)
        padding = {p[0], p[1], p[2], p[3]};
    else
        f.Error("padding needs four numbers: left, bottom, right, top");
    f("spacing", spacing, kPositionRange);
    f("childAlignment", childAlignment);
    f("childControlWidth", childControlWidth);
    f("childControlHeight", childControlHeight);
    f("childForceExpandWidth", childForceExpandWidth);
    f("childForceExpandHeight", childForceExpandHeight);
    f("reverseArrangement", reverseArrangement);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt || horizontalFit == FitMode::Unconstrained) return;
    float w = horizontalFit == FitMode::MinSize ? LayoutUtility::GetMinWidth(rt) : LayoutUtility::GetPreferredWidth(rt);
    if (rt->GetRect().width != w) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
}

void ContentSizeFitter::SetLayoutVertical() {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt || verticalFit == FitMode::Unconstrained) return;
    float h = verticalFit == FitMode::MinSize ? LayoutUtility::GetMinHeight(rt) : LayoutUtility::GetPreferredHeight(rt);
    if (rt->GetRect().height != h) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
}

void ContentSizeFitter::Fields(FieldReader& f) {
    f("horizontalFit", horizontalFit);
    f("verticalFit", verticalFit);
}

namespace LayoutRebuilder {

void MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    for (VerticalLayoutGroup* g : rect->GetGameObject()->GetComponentsInChildren<VerticalLayoutGroup>(true)) g->MarkDirty();
}

void ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    MarkLayoutForRebuild(rect);
    RunControllers(rect->GetGameObject()->GetComponentsInChildren<ILayoutController>(), true);
}

}  // namespace LayoutRebuilder

void RunLayouts(World& world) {
    auto* reg = world.FindExtension<LayoutRegistry>();
    if (!reg || reg->controllers.empty()) return;
    std::vector<ILayoutController*> active;
    for (ILayoutController* c : reg->controllers) {
        auto* comp = dynamic_cast<Component*>(c);
        if (comp && comp->GetGameObject() && comp->GetGameObject()->ActiveInHierarchy()) active.push_back(c);
    }
    RunControllers(std::move(active));
}

size_t LayoutControllerCount(World& world) {
    auto* reg = world.FindExtension<LayoutRegistry>();
    return reg ? reg->controllers.size() : 0;
}

}  // namespace tp::ui
