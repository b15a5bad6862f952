/*
 * Keeps one registry of layout controllers per world and turns change notices into dirty marks,
 * which a pass later works off. Notices enter through LayoutNotice, SetLayoutDirty or the enable
 * listener, and the registry decides which controllers on the object and above it depend on the
 * change. RunLayouts or a forced rebuild then starts Run, which calls the horizontal and vertical
 * steps of the groups and fitters. Those steps measure objects through LayoutUtility, which
 * recurses into nested groups, and write the results to the rectangles. New controllers wait in a
 * queue until Place knows their objects, so the entry points call Place before they use the
 * registry.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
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

namespace {

// Takes the first enabled element; a disabled one is passed over and further enabled ones have no
// effect. The rectangle must not be null.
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

// With several enabled graphics the largest size wins, and with none the result is 0.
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
        // Checks the child's own active flag, not the hierarchy's, so a group under an inactive
        // parent still measures the same content. A child waiting for destruction no longer takes
        // up room.
        if (!rc || !rc->GetGameObject()->ActiveSelf() || rc->GetGameObject()->IsDestroyPending()) continue;
        // Measuring and placing both use this list, so an ignored child adds neither height nor a
        // gap and keeps its rectangle as it is.
        if (LayoutElement* e = ElementOf(rc); e && e->IgnoreLayout()) continue;
        out.push_back(rc);
    }
    return out;
}

/// Places a child along one axis from the parent's top (vertical) or left edge, as layouts do.
void SetChildAlongAxis(RectTransform* child, bool vertical, float pos, float size) {
    Vec2 aMin = child->AnchorMin(), aMax = child->AnchorMax(), ap = child->AnchoredPosition(), sd = child->SizeDelta();
    Vec2 pivot = child->Pivot();
    // Both anchors sit on one edge, so sizeDelta is the size itself, and the position is that of
    // the pivot. With pos 10, size 40 and pivot 0.5, a vertical placement gives y = -10 - 20 = -30
    // and a horizontal one x = 10 + 20 = 30.
    if (vertical) {
        aMin.y = aMax.y = 1.0f;
        sd.y = size;
        ap.y = -pos - size * (1.0f - pivot.y);
    } else {
        aMin.x = aMax.x = 0.0f;
        sd.x = size;
        ap.x = pos + size * pivot.x;
    }
    // Each setter runs only on a real difference, so a child that already sits right is not
    // touched.
    if (aMin != child->AnchorMin() || aMax != child->AnchorMax()) child->SetAnchors(aMin, aMax);
    if (sd != child->SizeDelta()) child->SetSizeDelta(sd);
    if (ap != child->AnchoredPosition()) child->SetAnchoredPosition(ap);
}

/// Fingerprint of a placement plan: which children, where, how big.
uint64_t PlanHash(const std::vector<RectTransform*>& kids, const std::vector<float>& pos, const std::vector<float>& size) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (size_t i = 0; i < kids.size(); ++i) {
        // The child's address is part of the hash, so swapping in another child with the same
        // position and size still counts as a new plan.
        mix(reinterpret_cast<uintptr_t>(kids[i]));
        uint32_t a, b;
        // Copies the raw bits of the floats, so even the smallest change in a position or size
        // reaches the hash.
        std::memcpy(&a, &pos[i], 4);
        std::memcpy(&b, &size[i], 4);
        mix(a);
        mix(b);
    }
    mix(static_cast<uint64_t>(kids.size()) + 1);
    return h;
}

// Counts the transform itself, so a root has depth 1 and its child depth 2.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->Parent()) ++d;
    return d;
}

}  // namespace

/// The controllers of one world: which objects carry them, which are dirty, and the pass that runs.
struct LayoutRegistry : World::ExtensionBase {
    using List = std::vector<ILayoutController*>;

    /// One run over dirty controllers, kept in pass order.
    struct Pass {
        List order;
        // Index into order of the controller whose turn it is. Mark compares insert positions with
        // it and moves it when something is inserted in front.
        size_t cursor = 0;
        bool vertical = false;  // in the vertical steps
        // Set around each step so that Mark can ignore the changes a controller makes itself.
        ILayoutController* running = nullptr;
    };

    World* world = nullptr;
    size_t count = 0;
    List unplaced;  // made, but not yet known on their objects
    List dirty;
    // Lets a notice find the controllers of an object without searching its components. Keys are
    // plain pointers; Forget erases an entry once its list is empty.
    std::unordered_map<const GameObject*, List> byObject;
    // Points at a local of Run and is non-null only while that pass is in progress.
    Pass* pass = nullptr;

    ~LayoutRegistry() override {
        // The listener holds a plain pointer to this registry, so it has to be removed before the
        // registry goes.
        if (world) world->SetEnableListener(nullptr);
    }

    static LayoutRegistry* Of(World* w) { return w ? w->FindExtension<LayoutRegistry>() : nullptr; }

    // Returns a shared empty list for a null or unknown object, so callers can loop over the
    // result or keep the reference without a check.
    const List& On(const GameObject* go) const {
        static const List none;
        if (!go) return none;
        auto it = byObject.find(go);
        return it == byObject.end() ? none : it->second;
    }

    // Asked again before each step, because an earlier step of the same pass may have disabled,
    // deactivated or destroyed the controller. It is false until Place has filled in the component
    // and object.
    static bool Runnable(const ILayoutController* c) {
        const Component* comp = c->m_layoutComponent;
        return comp && comp->IsAlive() && comp->Enabled() && !comp->IsDestroyPending() && c->m_layoutObject &&
               c->m_layoutObject->ActiveInHierarchy();
    }

    /// Enters the controllers made since the last call under their objects; a new one is dirty.
    void Place() {
        if (unplaced.empty()) return;
        List list;
        // Empties the queue before the loop, so that a component still without an object can be
        // put back for the next call while the old list is being walked.
        list.swap(unplaced);
        for (ILayoutController* c : list) {
            auto* comp = dynamic_cast<Component*>(c);
            if (!comp) continue;  // not a component: nothing to lay out
            if (!comp->GetGameObject()) {
                unplaced.push_back(c);
                continue;
            }
            c->m_layoutComponent = comp;
            c->m_layoutObject = comp->GetGameObject();
            c->m_layoutSelf = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            // The entry is made before enabled changes are reported, since EnabledChanged finds a
            // controller through this map.
            byObject[c->m_layoutObject].push_back(c);
            comp->ReportEnabledChanges();
            Enabled(c);
        }
    }

    // The flag mirrors membership of the dirty list: it keeps a controller from being listed twice
    // and tells Forget whether it has to search there.
    void Defer(ILayoutController* c) {
        if (c->m_layoutDirty) return;
        c->m_layoutDirty = true;
        dirty.push_back(c);
    }

    /// Marks a controller; inside a pass it joins the pass when its turn is still to come.
    void Mark(ILayoutController* c) {
        // Outside a pass a mark is just a note for the next run. The rest of the method handles
        // marks made by the work of a running pass.
        if (!pass) return Defer(c);
        Pass& p = *pass;
        if (c == p.running) return;  // what a controller changes itself does not call it again
        // Already in the pass. If its turn for the current step is still ahead, nothing is needed,
        // as it will read the new values anyway. A horizontal step already taken is repeated
        // later, and a vertical one already taken has to wait for another run.
        if (c->m_inPass) {
            if (!p.vertical) {
                if (c->m_horizontalDone) c->m_horizontalAgain = true;  // before its vertical step
            } else if (c->m_verticalDone) {
                Defer(c);
            }
            return;
        }
        if (!Runnable(c)) return Defer(c);
        // The key is computed on joining rather than stored for good, because the object may have
        // been moved to another depth since the last pass.
        c->m_layoutKey = Key(c);
        // Finds the slot behind the entries with an equal or smaller key. Slots emptied by Forget
        // are null and count as not greater.
        auto at = std::upper_bound(p.order.begin(), p.order.end(), c->m_layoutKey,
                                   [](int k, ILayoutController* o) { return o && k < o->m_layoutKey; });
        size_t index = static_cast<size_t>(at - p.order.begin());
        if (p.vertical && index <= p.cursor) return Defer(c);  // a parent's turn is over: next frame
        c->m_inPass = true;
        c->m_horizontalDone = c->m_verticalDone = c->m_horizontalAgain = false;
        p.order.insert(at, c);
        // The insertion pushed the running controller one slot on, so the cursor follows it;
        // otherwise the loop would run it twice. With the cursor at 3 and an insert at 1, the
        // running one is now at 4, and so is the cursor. The new entry was passed over, so its
        // m_horizontalDone stays false.
        if (!p.vertical && index <= p.cursor) ++p.cursor;  // it gets both steps in the vertical round
    }

    // Depth counts double to leave room for the order within one object. On a root, a fitter gets
    // 2 and a group 3; on its child they get 4 and 5. The fitter thus sets the size before the
    // group divides it up.
    static int Key(const ILayoutController* c) {
        return Depth(c->m_layoutObject->GetTransform()) * 2 + (c->m_layoutSelf ? 0 : 1);
    }

    /// The layout sizes of `go` changed: its own fitters, and the parent's groups that read it.
    void SizesChanged(const GameObject* go) {
        // Climbs one level per turn while an enabled group passes its children's sizes on as its
        // own. A text inside group A inside group B marks A, then B, and stops where no group
        // measures. The climb covers at most 256 levels.
        for (int guard = 0; go && guard < 256; ++guard) {
            for (ILayoutController* c : On(go))
                if (c->LayoutReads() & ILayoutController::kOwnSizes) Mark(c);
            const GameObject* parent = go->Parent();
            bool measured = false;
            for (ILayoutController* c : On(parent)) {
                uint8_t reads = c->LayoutReads();
                if (!(reads & ILayoutController::kChildSizes)) continue;
                Mark(c);
                measured |= (reads & ILayoutController::kMeasuresChildren) && c->m_layoutComponent->Enabled();
            }
            go = measured ? parent : nullptr;  // the parent's own sizes come from its children
        }
    }

    // In axes, 1 stands for width and 2 for height. The object's own controllers come first, then
    // the parent's, then those that read sizes derived from this rectangle.
    void RectSizeChanged(const RectTransform* rt, uint8_t axes) {
        const GameObject* go = rt->GetGameObject();
        const List& own = On(go);
        for (ILayoutController* c : own)
            if (c->LayoutReads() & ILayoutController::kOwnRect) Mark(c);
        const GameObject* parent = go->Parent();
        const List& above = On(parent);
        bool measured = false;
        for (ILayoutController* c : above) {
            uint8_t reads = c->LayoutReads();
            if (!(reads & ILayoutController::kChildRects)) continue;
            Mark(c);
            measured |= (reads & ILayoutController::kMeasuresChildren) && c->m_layoutComponent->Enabled();
        }
        // The parent measures this child by its rectangle, so the parent's content size may have
        // changed as well, which matters to its own fitter and to the groups above.
        if (measured) SizesChanged(parent);
        // With no controller on the object or its parent nobody reads its sizes directly, so the
        // search through its graphics is spared.
        if (own.empty() && above.empty()) return;
        // A wrapped text's height follows its width.
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->Enabled() && (g->NaturalSizeFollows() & axes)) return SizesChanged(go);
    }

    void ChildrenChanged(const GameObject* go) {
        bool measured = false;
        for (ILayoutController* c : On(go)) {
            uint8_t reads = c->LayoutReads();
            if (!(reads & ILayoutController::kChildren)) continue;
            Mark(c);
            measured |= (reads & ILayoutController::kMeasuresChildren) && c->m_layoutComponent->Enabled();
        }
        // One child more or less changes the content size of a measuring group, so its fitter and
        // outer groups have to hear of it too.
        if (measured) SizesChanged(go);
    }

    void Enabled(ILayoutController* c) {
        Mark(c);
        // Once enabled, the group replaces the graphic as the source of its object's sizes, which
        // concerns the readers of those sizes besides the group itself.
        if (c->LayoutReads() & ILayoutController::kMeasuresChildren) SizesChanged(c->m_layoutObject);
    }

    // Switching off marks no work for the controller itself, but if it measured its children, its
    // object's sizes now come from elsewhere and their readers are marked.
    void EnabledChanged(Component* comp, bool enabled) {
        for (ILayoutController* c : On(comp->GetGameObject())) {
            if (c->m_layoutComponent != comp) continue;
            if (enabled)
                Enabled(c);
            else if (c->LayoutReads() & ILayoutController::kMeasuresChildren)
                SizesChanged(c->m_layoutObject);
            return;
        }
    }

    /// Runs `list` and whatever its work marks below it, parents first, horizontal steps first.
    void Run(const List& list) {
        Pass p;
        for (ILayoutController* c : list) {
            // The m_inPass test drops duplicates. A controller that cannot run is left out, and
            // its dirty mark, already cleared by the caller, is not set again here.
            if (c->m_inPass || !Runnable(c)) continue;
            c->m_inPass = true;
            c->m_horizontalDone = c->m_verticalDone = c->m_horizontalAgain = false;
            c->m_layoutKey = Key(c);
            p.order.push_back(c);
        }
        if (p.order.empty()) return;
        // Stable, so controllers with equal keys, such as those of siblings, keep the order in
        // which they were listed.
        std::stable_sort(p.order.begin(), p.order.end(),
                         [](ILayoutController* a, ILayoutController* b) { return a->m_layoutKey < b->m_layoutKey; });
        pass = &p;
        // Compares with the current size each time and uses indexes, since Mark may insert into
        // order during a step and make iterators invalid.
        for (p.cursor = 0; p.cursor < p.order.size(); ++p.cursor) {
            ILayoutController* c = p.order[p.cursor];
            if (!c || !Runnable(c)) continue;
            p.running = c;
            c->m_horizontalDone = true;
            c->SetLayoutHorizontal();
            p.running = nullptr;
        }
        p.vertical = true;
        for (p.cursor = 0; p.cursor < p.order.size(); ++p.cursor) {
            ILayoutController* c = p.order[p.cursor];
            if (!c || !Runnable(c)) continue;
            p.running = c;
            // Catches up on the horizontal step for a controller that joined too late for the
            // first loop, and repeats it for one marked after its turn. Its width is then settled
            // before heights are worked out from it.
            if (!c->m_horizontalDone || c->m_horizontalAgain) {
                c->m_horizontalDone = true;
                c->m_horizontalAgain = false;
                c->SetLayoutHorizontal();
                // Inserts in the vertical round land behind the cursor's slot, so this slot still
                // holds c unless Forget has set it to null. In that case c is gone and must not be
                // used.
                if (p.order[p.cursor] != c) continue;  // it went away meanwhile
            }
            c->m_verticalDone = true;
            c->SetLayoutVertical();
            p.running = nullptr;
        }
        // From here on marks go to the dirty list again; the flags are then cleared so that the
        // controllers can join a later pass.
        pass = nullptr;
        for (ILayoutController* c : p.order)
            if (c) c->m_inPass = false;
    }

    void RunDirty() {
        List list;
        // Takes the list away and clears the flags before running. Defer ignores a controller that
        // is still flagged, so a mark made during the pass would otherwise be lost instead of
        // waiting for the next run.
        list.swap(dirty);
        for (ILayoutController* c : list) c->m_layoutDirty = false;
        Run(list);
    }

    /// Runs `list` at once (inside a pass its controllers join it); the others stay dirty.
    void RunNow(const List& list) {
        if (pass) {
            for (ILayoutController* c : list) Mark(c);
            return;
        }
        // The cleared flag also serves as the filter below: whatever is no longer flagged leaves
        // the dirty list, so the next frame does not run it again.
        for (ILayoutController* c : list) c->m_layoutDirty = false;
        dirty.erase(std::remove_if(dirty.begin(), dirty.end(), [](ILayoutController* c) { return !c->m_layoutDirty; }),
                    dirty.end());
        Run(list);
    }

    // Called from the base destructor, when the derived part is already gone, so it uses only the
    // pointer and the base class's fields. A controller that was never placed has a null object
    // and is simply not found in the map.
    void Forget(ILayoutController* c) {
        --count;
        auto drop = [c](List& l) { l.erase(std::remove(l.begin(), l.end(), c), l.end()); };
        drop(unplaced);
        if (c->m_layoutDirty) drop(dirty);
        if (auto it = byObject.find(c->m_layoutObject); it != byObject.end()) {
            drop(it->second);
            if (it->second.empty()) byObject.erase(it);
        }
        if (pass) {
            // Empties the slot instead of erasing it, because the loops in Run hold a position in
            // this list and would skip an entry if the rest moved up.
            for (auto& o : pass->order)
                if (o == c) o = nullptr;
            if (pass->running == c) pass->running = nullptr;
        }
    }
};

// While this base constructor runs, the derived component does not exist yet and a cast to
// Component cannot succeed. The controller is therefore only queued, and Place completes it later.
// Without a current world it stays outside any registry, and marking it does nothing.
ILayoutController::ILayoutController() : m_layoutWorld(World::Current()) {
    if (!m_layoutWorld) return;
    LayoutRegistry& reg = m_layoutWorld->Extension<LayoutRegistry>();
    // The first controller of a world installs the listener; a set world pointer shows that this
    // has been done.
    if (!reg.world) {
        reg.world = m_layoutWorld;
        LayoutRegistry* r = &reg;
        m_layoutWorld->SetEnableListener([r](Component* c, bool enabled) {
            // The component reporting the change may itself be new, so it is placed first;
            // otherwise EnabledChanged would not find it.
            r->Place();
            r->EnabledChanged(c, enabled);
        });
    }
    ++reg.count;
    reg.unplaced.push_back(this);
}

ILayoutController::~ILayoutController() {
    // The world's objects die before its extensions: the registry is still there.
    if (auto* reg = LayoutRegistry::Of(m_layoutWorld)) reg->Forget(this);
}

void ILayoutController::SetLayoutDirty() {
    if (auto* reg = LayoutRegistry::Of(m_layoutWorld)) {
        reg->Place();
        // Still null when the component has no object yet. Nothing is lost, as Place marks the
        // controller when it enters it.
        if (m_layoutComponent) reg->Mark(this);
    }
}

namespace {

// Notices go to the current world's registry. A null result means there is nobody to notify, and
// the callers then do nothing.
LayoutRegistry* CurrentRegistry() {
    LayoutRegistry* r = LayoutRegistry::Of(World::Current());
    if (r) r->Place();
    return r;
}

}  // namespace

namespace LayoutNotice {

void RectSizeChanged(RectTransform* rt, bool width, bool height) {
    if (LayoutRegistry* r = CurrentRegistry(); r && rt) r->RectSizeChanged(rt, (width ? 1 : 0) | (height ? 2 : 0));
}

void ChildrenChanged(RectTransform* parent) {
    if (LayoutRegistry* r = CurrentRegistry(); r && parent) r->ChildrenChanged(parent->GetGameObject());
}

void SizesChanged(const Component* c) {
    if (LayoutRegistry* r = CurrentRegistry(); r && c && c->GetGameObject()) r->SizesChanged(c->GetGameObject());
}

}  // namespace LayoutNotice

// --- LayoutElement -------------------------------------------------------------------------------

void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    LayoutNotice::SizesChanged(this);
}

void LayoutElement::SetIgnoreLayout(bool v) {
    if (m_ignoreLayout == v) return;
    m_ignoreLayout = v;
    // The parent's groups collect their children anew when they run, so this mark is enough to
    // take the child in or leave it out.
    LayoutNotice::SizesChanged(this);
}

void LayoutElement::SetMinWidth(float w) { Set(m_minWidth, w); }
void LayoutElement::SetMinHeight(float h) { Set(m_minHeight, h); }
void LayoutElement::SetPreferredWidth(float w) { Set(m_preferredWidth, w); }
void LayoutElement::SetPreferredHeight(float h) { Set(m_preferredHeight, h); }
void LayoutElement::SetFlexibleWidth(float w) { Set(m_flexibleWidth, w); }
void LayoutElement::SetFlexibleHeight(float h) { Set(m_flexibleHeight, h); }

// Reports a change once after all values are read, whether or not any differs. The ranges start at
// -1 so that a value can be left unset.
void LayoutElement::Fields(FieldReader& f) {
    f("ignoreLayout", m_ignoreLayout);
    f("minWidth", m_minWidth, Range{-1.0f, 100000.0f});
    f("minHeight", m_minHeight, Range{-1.0f, 100000.0f});
    f("preferredWidth", m_preferredWidth, Range{-1.0f, 100000.0f});
    f("preferredHeight", m_preferredHeight, Range{-1.0f, 100000.0f});
    f("flexibleWidth", m_flexibleWidth, Range{-1.0f, 100000.0f});
    f("flexibleHeight", m_flexibleHeight, Range{-1.0f, 100000.0f});
    LayoutNotice::SizesChanged(this);
}

// Only an enabled element is consulted, so switching it either way can change the sizes its object
// reports.
void LayoutElement::OnEnable() { LayoutNotice::SizesChanged(this); }
void LayoutElement::OnDisable() { LayoutNotice::SizesChanged(this); }

namespace LayoutUtility {

float GetMinWidth(const RectTransform* rt) {
    // An explicit 0 counts as set; only negative values fall through. A group's content is not
    // consulted for the minimum width, unlike the minimum height.
    if (LayoutElement* e = ElementOf(rt); e && e->MinWidth() >= 0) return e->MinWidth();
    return 0.0f;
}

float GetMinHeight(const RectTransform* rt) {
    if (LayoutElement* e = ElementOf(rt); e && e->MinHeight() >= 0) return e->MinHeight();
    // The group asks its children through these same functions, so nested groups are measured
    // recursively, and anew on each call.
    if (VerticalLayoutGroup* g = GroupOf(rt)) return g->MinContentHeight();
    return 0.0f;
}

float GetPreferredWidth(const RectTransform* rt) {
    float pref;
    if (LayoutElement* e = ElementOf(rt); e && e->PreferredWidth() >= 0)
        pref = e->PreferredWidth();
    else if (VerticalLayoutGroup* g = GroupOf(rt))
        pref = g->PreferredContentWidth();
    else
        pref = GraphicSize(rt, false);
    // The preferred size never falls below the minimum: preferred 80 with minimum 100 gives 100.
    // SetLayoutVertical relies on the same rule for heights when it blends between the two.
    return std::max(pref, GetMinWidth(rt));
}

float GetPreferredHeight(const RectTransform* rt) {
    float pref;
    if (LayoutElement* e = ElementOf(rt); e && e->PreferredHeight() >= 0)
        pref = e->PreferredHeight();
    else if (VerticalLayoutGroup* g = GroupOf(rt))
        pref = g->PreferredContentHeight();
    else
        pref = GraphicSize(rt, true);
    return std::max(pref, GetMinHeight(rt));
}

float GetFlexibleWidth(const RectTransform* rt) {
    if (LayoutElement* e = ElementOf(rt); e && e->FlexibleWidth() >= 0) return e->FlexibleWidth();
    return 0.0f;
}

float GetFlexibleHeight(const RectTransform* rt) {
    if (LayoutElement* e = ElementOf(rt); e && e->FlexibleHeight() >= 0) return e->FlexibleHeight();
    return 0.0f;
}

}  // namespace LayoutUtility

float VerticalLayoutGroup::PreferredContentHeight() const {
    auto kids = LayoutChildren(GetTransform());
    // The count becomes an int before 1 is taken off, as an unsigned 0 - 1 would wrap to a huge
    // number. Padding 5 and 5, spacing 10 and three children of 20 give 10 + 20 + 60 = 90; without
    // children only the padding remains.
    float h = m_padding.top + m_padding.bottom + m_spacing * std::max<int>(0, static_cast<int>(kids.size()) - 1);
    for (RectTransform* c : kids) h += m_childControlHeight ? LayoutUtility::GetPreferredHeight(c) : c->GetRect().height;
    return h;
}

float VerticalLayoutGroup::MinContentHeight() const {
    auto kids = LayoutChildren(GetTransform());
    float h = m_padding.top + m_padding.bottom + m_spacing * std::max<int>(0, static_cast<int>(kids.size()) - 1);
    // A child whose height is not controlled cannot shrink, so its full height counts here, and
    // minimum and preferred content height are then equal.
    for (RectTransform* c : kids) h += m_childControlHeight ? LayoutUtility::GetMinHeight(c) : c->GetRect().height;
    return h;
}

float VerticalLayoutGroup::PreferredContentWidth() const {
    float w = 0;
    for (RectTransform* c : LayoutChildren(GetTransform()))
        w = std::max(w, m_childControlWidth ? LayoutUtility::GetPreferredWidth(c) : c->GetRect().width);
    return w + m_padding.left + m_padding.right;
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    float inner = self->GetRect().width - m_padding.left - m_padding.right;
    // The remainder selects the column: 0, 1 and 2 give 0, 0.5 and 1, the share of the free width
    // placed left of the child. Alignment 5 gives 2 and so the right edge.
    float align = (m_childAlignment % 3) * 0.5f;
    auto kids = LayoutChildren(self);
    std::vector<float> positions, sizes;
    for (RectTransform* c : kids) {
        float size;
        if (m_childControlWidth) {
            float mn = LayoutUtility::GetMinWidth(c), pref = LayoutUtility::GetPreferredWidth(c);
            float flex = LayoutUtility::GetFlexibleWidth(c);
            if (m_childForceExpandWidth) flex = std::max(flex, 1.0f);
            // With inner 200, a flexible child gets 200; an inflexible one gets its preferred 120,
            // or 200 if it prefers 300. A minimum of 250 beats both, and the child then sticks out
            // of the padding.
            size = std::max(mn, flex > 0 ? inner : std::min(pref, inner));
        } else {
            size = c->GetRect().width;
        }
        positions.push_back(m_padding.left + (inner - size) * align);
        sizes.push_back(size);
    }
    uint64_t h = PlanHash(kids, positions, sizes);
    // Compares with the last plan, not with where the children are now, so a child moved by other
    // code stays there until the plan changes or the fingerprint is reset.
    if (h == m_lastHorizontal) return;
    m_lastHorizontal = h;
    for (size_t i = 0; i < kids.size(); ++i) SetChildAlongAxis(kids[i], false, positions[i], sizes[i]);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    auto kids = LayoutChildren(self);
    // Reversed here alone, since horizontal placement does not depend on the order of the
    // children.
    if (m_reverseArrangement) std::reverse(kids.begin(), kids.end());
    float inner = self->GetRect().height - m_padding.top - m_padding.bottom;
    float gaps = m_spacing * std::max<int>(0, static_cast<int>(kids.size()) - 1);
    std::vector<float> sizes(kids.size());
    float used = gaps;
    if (m_childControlHeight) {
        std::vector<float> mins(kids.size()), prefs(kids.size()), flexes(kids.size());
        float totalMin = gaps, totalPref = gaps, totalFlex = 0;
        for (size_t i = 0; i < kids.size(); ++i) {
            mins[i] = LayoutUtility::GetMinHeight(kids[i]);
            prefs[i] = LayoutUtility::GetPreferredHeight(kids[i]);
            flexes[i] = LayoutUtility::GetFlexibleHeight(kids[i]);
            if (m_childForceExpandHeight) flexes[i] = std::max(flexes[i], 1.0f);
            totalMin += mins[i];
            totalPref += prefs[i];
            totalFlex += flexes[i];
        }
        for (size_t i = 0; i < kids.size(); ++i) {
            // Take two children with minimum 20 and preferred 50, spacing 10, so the totals are 50
            // and 110. Inner 150 leaves 40 to share, giving 70 each at equal flexibility. Inner 80
            // gives t = 30 / 60 = 0.5 and 35 each. Inner 30 is below the minimum, so both stay at
            // 20 and the stack overflows.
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
    float pos = m_padding.top + std::max(0.0f, inner - used) * ((m_childAlignment / 3) * 0.5f);
    // Alignment divided by 3 selects the row, so padding 10, inner 100, used 60 and alignment 4
    // start the stack at 10 + 40 * 0.5 = 30. An overflowing stack has no free height and starts at
    // the top padding whatever the alignment.
    std::vector<float> positions(kids.size());
    for (size_t i = 0; i < kids.size(); ++i) {
        positions[i] = pos;
        pos += sizes[i] + m_spacing;
    }
    uint64_t h = PlanHash(kids, positions, sizes);
    if (h == m_lastVertical) return;
    m_lastVertical = h;
    for (size_t i = 0; i < kids.size(); ++i) SetChildAlongAxis(kids[i], true, positions[i], sizes[i]);
}

void VerticalLayoutGroup::Fields(FieldReader& f) {
    std::vector<float> p{m_padding.left, m_padding.bottom, m_padding.right, m_padding.top};
    f("padding", p);
    // A list of any other length is reported and the padding stays as it was.
    if (p.size() == 4)
        m_padding = {p[0], p[1], p[2], p[3]};
    else
        f.Error("padding needs four numbers: left, bottom, right, top");
    f("spacing", m_spacing, kPositionRange);
    f("childAlignment", m_childAlignment);
    f("childControlWidth", m_childControlWidth);
    f("childControlHeight", m_childControlHeight);
    f("childForceExpandWidth", m_childForceExpandWidth);
    f("childForceExpandHeight", m_childForceExpandHeight);
    f("reverseArrangement", m_reverseArrangement);
    // Resetting the fingerprints makes the next run place the children even if the loaded settings
    // lead to the same plan.
    m_lastHorizontal = m_lastVertical = 0;
    SettingsChanged();
}

// With both sizes controlled, the children's rectangles are output only, so resizing a child from
// outside does not mark the group. kMeasuresChildren lets changes below travel on to fitters and
// outer groups.
uint8_t VerticalLayoutGroup::LayoutReads() const {
    uint8_t reads = kOwnRect | kChildren | kChildSizes | kMeasuresChildren;
    // Children it does not size are measured by their rectangles.
    if (!m_childControlWidth || !m_childControlHeight) reads |= kChildRects;
    return reads;
}

void VerticalLayoutGroup::MarkDirty() {
    m_lastHorizontal = m_lastVertical = 0;
    SetLayoutDirty();
}

// Leaves the fingerprints alone, unlike MarkDirty: if the new setting yields the same plan, the
// children are not touched.
void VerticalLayoutGroup::SettingsChanged() {
    SetLayoutDirty();
    LayoutNotice::SizesChanged(this);
}

namespace {
// Returns whether the value changed, so that the setters start layout work only for a real change.
template <class T>
bool Assign(T& field, const T& v) {
    if (field == v) return false;
    field = v;
    return true;
}
}  // namespace

void VerticalLayoutGroup::SetPadding(const RectPadding& p) {
    if (Assign(m_padding, p)) SettingsChanged();
}
void VerticalLayoutGroup::SetSpacing(float s) {
    if (Assign(m_spacing, s)) SettingsChanged();
}
void VerticalLayoutGroup::SetChildAlignment(int a) {
    if (Assign(m_childAlignment, a)) SettingsChanged();
}
void VerticalLayoutGroup::SetChildControlWidth(bool v) {
    if (Assign(m_childControlWidth, v)) SettingsChanged();
}
void VerticalLayoutGroup::SetChildControlHeight(bool v) {
    if (Assign(m_childControlHeight, v)) SettingsChanged();
}
void VerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    if (Assign(m_childForceExpandWidth, v)) SettingsChanged();
}
void VerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    if (Assign(m_childForceExpandHeight, v)) SettingsChanged();
}
void VerticalLayoutGroup::SetReverseArrangement(bool v) {
    if (Assign(m_reverseArrangement, v)) SettingsChanged();
}

void ContentSizeFitter::SetLayoutHorizontal() {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt || m_horizontalFit == FitMode::Unconstrained) return;
    float w = m_horizontalFit == FitMode::MinSize ? LayoutUtility::GetMinWidth(rt) : LayoutUtility::GetPreferredWidth(rt);
    // Compares with the actual rectangle instead of a remembered plan. As a fitter also reads its
    // own rectangle, a resize by other code marks it and the next run restores the fitted size.
    if (rt->GetRect().width != w) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
}

// Widths are settled by now, so the height of wrapped text is measured at its final width.
void ContentSizeFitter::SetLayoutVertical() {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt || m_verticalFit == FitMode::Unconstrained) return;
    float h = m_verticalFit == FitMode::MinSize ? LayoutUtility::GetMinHeight(rt) : LayoutUtility::GetPreferredHeight(rt);
    if (rt->GetRect().height != h) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
}

void ContentSizeFitter::Fields(FieldReader& f) {
    f("horizontalFit", m_horizontalFit);
    f("verticalFit", m_verticalFit);
    SetLayoutDirty();
}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (Assign(m_horizontalFit, m)) SetLayoutDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (Assign(m_verticalFit, m)) SetLayoutDirty();
}


namespace LayoutRebuilder {

void MarkLayoutForRebuild(RectTransform* rect) {
    LayoutRegistry* r = CurrentRegistry();
    if (!rect || !r) return;
    for (ILayoutController* c : rect->GetGameObject()->GetComponentsInChildren<ILayoutController>(true)) {
        // Groups need MarkDirty, because a plain mark would run them and then stop at the
        // unchanged fingerprint.
        if (auto* g = dynamic_cast<VerticalLayoutGroup*>(c))
            g->MarkDirty();
        else
            c->SetLayoutDirty();
    }
    r->SizesChanged(rect->GetGameObject());
}

void ForceRebuildLayoutImmediate(RectTransform* rect) {
    LayoutRegistry* r = CurrentRegistry();
    if (!rect || !r) return;
    // Marking first drops the fingerprints of the subtree's groups, and RunNow then takes its
    // controllers off the dirty list. Those marked above the rectangle stay there for the next
    // frame. When called from within a pass, the work is done by that pass, after this function
    // has returned.
    MarkLayoutForRebuild(rect);
    r->RunNow(rect->GetGameObject()->GetComponentsInChildren<ILayoutController>());
}

}  // namespace LayoutRebuilder

void RunLayouts(World& world) {
    auto* reg = world.FindExtension<LayoutRegistry>();
    // A controller calling this from its own step would start a pass within a pass, so the call is
    // ignored.
    if (!reg || reg->pass) return;
    // Must come before the dirty check, as placing a new controller is what first marks it.
    reg->Place();
    if (!reg->dirty.empty()) reg->RunDirty();
}

size_t LayoutControllerCount(World& world) {
    auto* reg = world.FindExtension<LayoutRegistry>();
    return reg ? reg->count : 0;
}

}  // namespace tp::ui
