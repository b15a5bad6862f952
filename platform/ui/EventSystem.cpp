/*
 * Turns the frame's touches into pointer events on game objects. Process runs once a frame on the
 * first enabled system: it updates the canvases, feeds each touch to ProcessPointer, then cancels
 * or drops pointers that are no longer reported. ProcessPointer hit-tests the position, lets
 * UpdateHover send exits and enters, and steps the pointer through press, drag and release. State
 * between frames lives in m_pointers, keyed by finger id. The list of enabled systems and the
 * world raycaster are shared by all event systems.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/WorldPointer.h"

namespace tp {

TP_REGISTER_COMPONENT(EventSystem);

namespace {

/// Enabled event systems in the order they were enabled; the first serves.
std::vector<EventSystem*>& EnabledSystems() {
    // Holds raw pointers, so a system must pass through OnDisable, which removes it, before it is
    // destroyed. As a function-local static the list is built on first use, whatever the order of
    // static initialisation.
    static std::vector<EventSystem*> list;
    return list;
}

EventSystem::WorldRaycaster& Raycaster() {
    static EventSystem::WorldRaycaster r = DefaultWorldRaycaster();
    return r;
}

// Measured from press to press, not from release. Process also uses it to decide how long a
// finished pointer's state is kept, so both uses must agree or the click count is lost early.
constexpr double kDoubleClickSeconds = 0.3;

/// Hit tests that the hierarchy adds: groups that let pointers through, masks that clip.
bool PassesFilters(const Transform* t, Vec2 screen, const Camera* cam) {
    // The walk below starts at the element itself, so a mask on the graphic's own object clips it
    // too. With nested masks the point must lie inside every enabled one.
    if (!CanvasGroup::EffectiveBlocksRaycasts(t)) return false;
    for (const Transform* p = t; p; p = p->Parent()) {
        GameObject* go = p->GetGameObject();
        for (ui::RectMask2D* m : go->GetComponents<ui::RectMask2D>())
            if (m->Enabled() && !m->ContainsScreenPoint(screen, cam)) return false;
        for (ui::Mask* m : go->GetComponents<ui::Mask>())
            if (m->Enabled() && !m->ContainsScreenPoint(screen, cam)) return false;
    }
    return true;
}

}  // namespace

// Uses the same realtime clock that ProcessPointer stores in pressTime. The flag is cleared before
// the release handlers run, so OnPointerUp reads 0 here.
double PointerEventData::HeldSeconds() const { return pointerIsDown ? Time::RealtimeSinceStartup() - pressTime : 0.0; }

EventSystem* EventSystem::Current() {
    auto& list = EnabledSystems();
    return list.empty() ? nullptr : list.front();
}

// The replacement serves every event system until it is reset. An empty function turns world hits
// off, since RaycastWithWorld tests it before calling.
void EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) { Raycaster() = std::move(raycaster); }
void EventSystem::ResetWorldRaycaster() { Raycaster() = DefaultWorldRaycaster(); }

void EventSystem::OnEnable() {
    auto& list = EnabledSystems();
    if (!list.empty() && list.front() != this)
        Log::Warning("EVENTSYSTEM: more than one event system is enabled; '" + GetGameObject()->Name() +
                     "' stays idle while '" + list.front()->GetGameObject()->Name() + "' serves");
    // The search keeps a repeated enable from listing the system twice, which would distort the
    // order in which systems take over.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    if (World* w = World::Current()) UISystem::Of(*w);
}

void EventSystem::OnDisable() {
    auto& list = EnabledSystems();
    // Leaving the list comes first, so handlers called below already see the next system, or null,
    // from Current.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Pointers held over this system's objects end here: nothing more reaches them.
    for (auto& [id, s] : m_pointers) {
        if (GameObject* p = s.press.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
        }
        if (s.data.dragging)
            if (GameObject* d = s.drag.Get())
                ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
        UpdateHover(s, nullptr);
    }
    m_pointers.clear();
}

// At 0 the distance test can never hold a drag back, so the first moved or stationary report after
// the press begins it.
void EventSystem::Fields(FieldReader& f) { f("pixelDragThreshold", pixelDragThreshold, Range{0, 10000}); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> out;
    World* w = World::Current();
    UISystem* ui = w ? w->FindExtension<UISystem>() : nullptr;
    if (!ui) return out;
    auto entries = ui->Collect();
    // Entries are collected bottom to top, so walking backwards puts the topmost hit first;
    // ProcessPointer takes the front one.
    for (size_t i = entries.size(); i-- > 0;) {
        const UISystem::Entry& e = entries[i];
        if (e.kind == UISystem::Entry::Kind::EndStencil) continue;
        ui::Graphic* g = e.graphic;
        if (!g->RaycastTarget() || !g->IsActiveAndEnabled()) continue;
        RectTransform* rt = g->GetRectTransform();
        if (!rt) continue;
        Camera* cam = e.canvas->EventCamera();
        Vec2 local;
        // The conversion must run first because it fills the local point that the rectangle test
        // reads.
        if (!rt->ScreenPointToLocalPoint(screen, cam, local) || !rt->GetRect().Contains(local)) continue;
        if (!g->IsRaycastLocationValid(local)) continue;
        if (!PassesFilters(rt, screen, cam)) continue;
        RaycastResult r;
        r.gameObject = g->GetGameObject();
        // The depth is the index in collection order: of three entries the last has depth 2 and is
        // tested first.
        r.depth = static_cast<int>(i);
        r.sortingOrder = e.canvas->EffectiveSortingOrder();
        r.isInterface = true;
        r.screenPosition = screen;
        r.worldPosition = cam ? cam->ScreenToWorldPoint(screen) : screen;
        out.push_back(r);
    }
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastWithWorld(Vec2 screen) const {
    auto out = RaycastAll(screen);
    // Any interface hit hides the world completely; the raycaster is asked only when the interface
    // list is empty.
    if (!out.empty() || !Raycaster()) return out;
    for (GameObject* go : Raycaster()(screen)) {
        if (!go) continue;
        RaycastResult r;
        r.gameObject = go;
        r.isInterface = false;
        r.screenPosition = screen;
        Camera* cam = Camera::Main();
        r.worldPosition = cam ? cam->ScreenToWorldPoint(screen) : screen;
        out.push_back(r);
    }
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Touch& t : Input::Touches()) {
        // Any negative id matches all touches, not just -1.
        if (pointerId >= 0 && t.fingerId != pointerId) continue;
        if (!RaycastAll(t.position).empty()) return true;
    }
    return false;
}

// The result points into the map and stays valid until the entry is erased, by Process once the
// pointer is gone or by OnDisable. Don't keep it across frames.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

GameObject* EventSystem::CurrentPressed() const {
    // The map is ordered by finger id, so the lowest id with a pressed object wins.
    for (auto& [id, s] : m_pointers)
        if (GameObject* p = s.press.Get()) return p;
    return nullptr;
}

void EventSystem::Update() { Process(); }

// Copies the tracked references into the plain pointers that handlers read. Call it after changing
// a reference and before passing the data to a handler.
void EventSystem::Sync(PointerState& s) {
    s.data.pointerPress = s.press.Get();
    s.data.rawPointerPress = s.rawPress.Get();
    s.data.pointerDrag = s.drag.Get();
    s.data.pointerEnter = s.enter.Get();
}

void EventSystem::UpdateHover(PointerState& s, GameObject* target) {
    GameObject* old = s.enter.Get();
    if (old == target) return;
    // Objects both under the old and the new target keep the pointer: no exit, no enter.
    GameObject* common = nullptr;
    if (old)
        for (GameObject* g = target; g && !common; g = g->Parent())
            if (old->GetTransform()->IsChildOf(g->GetTransform())) common = g;
    // The new target is stored before any handler runs, so exit handlers already see it in
    // pointerEnter. Moving between two siblings under one panel exits the first and enters the
    // second, and the panel hears nothing. Both walks go from the inner object outwards.
    s.enter.Reset(target);
    Sync(s);
    for (GameObject* g = old; g && g != common; g = g->Parent())
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(s.data); });
    for (GameObject* g = target; g && g != common; g = g->Parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(s.data); });
}

void EventSystem::ProcessPointer(PointerState& s, int phaseValue, Vec2 position, Vec2 delta) {
    auto phase = static_cast<TouchPhase>(phaseValue);
    PointerEventData& d = s.data;
    d.position = position;
    d.delta = delta;
    d.used = false;
    auto hits = RaycastWithWorld(position);
    RaycastResult current = hits.empty() ? RaycastResult{} : hits.front();
    d.pointerCurrentRaycast = current;
    GameObject* target = current.gameObject;
    double now = Time::RealtimeSinceStartup();

    if (phase == TouchPhase::Began) {
        UpdateHover(s, target);
        d.pressPosition = position;
        d.pressTime = now;
        d.pointerIsDown = true;
        d.eligibleForClick = true;
        d.dragging = false;
        // Set before the handlers run, so OnInitializePotentialDrag can switch it off and let the
        // drag begin without the distance test.
        d.useDragThreshold = true;
        d.delta = {};
        d.pointerPressRaycast = current;
        Sync(s);
        GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            target, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        // With no down handler on the way up, the nearest click handler counts as pressed, so
        // objects that only take clicks still work.
        if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
        // After a click pressed at 1.00 s, a press on the same object at 1.25 s counts 2, while
        // one at 1.35 s starts again at 1.
        if (pressed && pressed == s.lastClickObject.Get() && now - d.clickTime < kDoubleClickSeconds)
            ++d.clickCount;
        else
            d.clickCount = 1;
        d.clickTime = now;
        s.press.Reset(pressed);
        s.rawPress.Reset(target);
        // Looked up apart from the pressed object: a button inside a draggable list gives the
        // button the press and the list the drag.
        s.drag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(target));
        s.down = true;
        Sync(s);
        if (GameObject* dragObj = s.drag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                dragObj, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
        return;
    }
    // Reports for a pointer whose start was not handled here, such as a finger already down when
    // the system was enabled, are ignored until its next press.
    if (!s.down) return;

    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        UpdateHover(s, target);
        GameObject* dragObj = s.drag.Get();
        if (!dragObj) return;
        if (!d.dragging) {
            float threshold = static_cast<float>(pixelDragThreshold);
            // Compares squared lengths of the straight offset from the press, not the path
            // travelled. With a threshold of 10, an offset of (6, 7) gives 85 and waits; (6, 8)
            // gives 100 and begins the drag.
            if (d.useDragThreshold && (position - d.pressPosition).SqrLength() < threshold * threshold) return;
            d.dragging = true;
            d.eligibleForClick = false;  // a drag is not a tap, even on an object that takes both
            Sync(s);
            ExecuteEvents::Execute<IBeginDragHandler>(dragObj, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            // A drag takes the pointer from whatever it pressed: no click will follow.
            if (GameObject* p = s.press.Get(); p && p != dragObj) {
                ExecuteEvents::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                s.press.Reset();
                s.rawPress.Reset();
                Sync(s);
            }
        }
        // The drag object is fetched again because the handlers above may have destroyed it. The
        // first drag event can follow the begin event in the same pass.
        if (d.dragging && d.IsPointerMoving() && s.drag.Get())
            ExecuteEvents::Execute<IDragHandler>(s.drag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
        return;
    }

    // Ended or canceled.
    d.pointerIsDown = false;
    Sync(s);
    GameObject* pressed = s.press.Get();
    if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    // A click needs the nearest click handler under the release point to be the pressed object.
    // Sliding off and back still clicks if no drag began; a canceled pointer gets its release but
    // no click.
    if (phase == TouchPhase::Ended && pressed && pressed == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        s.lastClickObject.Reset(pressed);
    }
    if (d.dragging)
        if (GameObject* dragObj = s.drag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(dragObj, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.eligibleForClick = false;
    s.press.Reset();
    s.rawPress.Reset();
    s.drag.Reset();
    s.down = false;
    // A lifted finger is over nothing.
    UpdateHover(s, nullptr);
}

void EventSystem::Process() {
    if (Current() != this) return;
    World* w = World::Current();
    int64_t frame = w ? w->GetClock().frameCount : Input::Frame();
    if (frame == m_processedFrame) return;
    // Stored before any handler is called, so a handler that calls Process again returns at once,
    // as does Update after a manual call.
    m_processedFrame = frame;
    if (w) UISystem::Of(*w).UpdateCanvases(true);
    std::vector<int> seen;
    for (const Touch& t : Input::Touches()) {
        seen.push_back(t.fingerId);
        // Creates the state on first sight, or picks up one kept from a recent tap with the same
        // finger id, which carries the click count on.
        PointerState& s = m_pointers[t.fingerId];
        s.data.pointerId = t.fingerId;
        ProcessPointer(s, static_cast<int>(t.phase), t.position, t.deltaPosition);
    }
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        bool present = std::find(seen.begin(), seen.end(), it->first) != seen.end();
        if (present) {
            ++it;
            continue;
        }
        // A pointer that vanished without ending (input reset) is canceled; a finished one keeps
        // its click history a moment for double taps.
        PointerState& s = it->second;
        if (s.down) ProcessPointer(s, static_cast<int>(TouchPhase::Canceled), s.data.position, {});
        UpdateHover(s, nullptr);
        // A tap pressed at 2.0 s and lifted at 2.1 s stays in the map until the first pass at or
        // after 2.3 s, then is erased.
        if (s.lastClickObject.Get() && Time::RealtimeSinceStartup() - s.data.clickTime < kDoubleClickSeconds) {
            ++it;
            continue;
        }
        it = m_pointers.erase(it);
    }
}

}  // namespace tp
