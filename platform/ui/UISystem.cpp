/*
 * Turns a world's canvases into one back-to-front drawing list and draws it. Of hooks an update
 * into the Render phase and a draw into the overlay pass; both go through UpdateCanvases, which
 * works once per frame. Collect walks each live root canvas depth first, gathers entries with
 * their inherited alpha and clip into batches, then sorts and joins the batches. Draw replays that
 * list and relies on its order and on paired begin and end stencil entries.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/RenderHooks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace tp {

// The lookup comes first so that the two hooks are registered once per world. Both keep a
// reference to the new extension, so it has to stay at the same address while they can run.
UISystem& UISystem::Of(World& world) {
    if (UISystem* s = world.FindExtension<UISystem>()) return *s;
    UISystem& s = world.Extension<UISystem>();
    s.m_world = &world;
    s.m_systemId = world.AddSystem(World::Phase::Render, [&s] { s.UpdateCanvases(); });
    // Interface canvases draw over the world's cameras.
    s.m_overlayId = world.Extension<RenderHooks>().AddOverlay(0, [&s](Raster& r, int w, int h) { s.Draw(r, w, h); });
    return s;
}

// Creates nothing, so the result is also null while the current world has no interface state yet.
UISystem* UISystem::Current() {
    World* w = World::Current();
    return w ? w->FindExtension<UISystem>() : nullptr;
}

UISystem::~UISystem() = default;

void UISystem::AddCanvas(Canvas* c) {
    if (std::find(m_canvases.begin(), m_canvases.end(), c) == m_canvases.end()) m_canvases.push_back(c);
}

void UISystem::RemoveCanvas(Canvas* c) { m_canvases.erase(std::remove(m_canvases.begin(), m_canvases.end(), c), m_canvases.end()); }

// The frame is marked before the work, so an unforced call from inside an update returns at once.
// The mark starts at -1, which lets frame 0 run.
void UISystem::UpdateCanvases(bool force) {
    int64_t frame = m_world ? m_world->GetClock().frameCount : 0;
    if (!force && frame == m_updatedFrame) return;
    m_updatedFrame = frame;
    auto canvases = m_canvases;
    for (Canvas* c : canvases)
        if (c->IsAlive() && c->IsActiveAndEnabled() && c->IsRootCanvas()) c->UpdateRoot();
    if (m_world) ui::RunLayouts(*m_world);
}

namespace {

struct Batch {
    bool overlay;
    int order;
    uint64_t sequence;
    std::vector<UISystem::Entry> entries;
};

// Takes the box around the four transformed corners, so a rotated mask clips by its upright
// bounds: at scale 1, a 100 x 100 rectangle turned by 45 degrees gives a clip about 141 wide.
Rect ScreenBounds(const RectTransform* rt, const Rect& local, const Affine2& worldToScreen) {
    Affine2 m = worldToScreen * rt->LocalToWorld();
    Vec2 p[4] = {m.Apply({local.x, local.y}), m.Apply({local.x, local.yMax()}), m.Apply({local.xMax(), local.yMax()}),
                 m.Apply({local.xMax(), local.y})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Walks one canvas tree and appends to the shared batches, which are addressed by index because a
// nested canvas can grow the vector and move its elements.
struct Collector {
    std::vector<Batch>& batches;
    Canvas* root;
    Affine2 worldToScreen;

    void Visit(Transform* t, size_t batch, float alpha, std::optional<Rect> clip, bool isBatchRoot) {
        GameObject* go = t->GetGameObject();
        if (!go->ActiveSelf() || go->IsDestroyPending()) return;
        // A batch's own root is exempt, or the second visit below would branch off again without
        // end.
        if (!isBatchRoot) {
            if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled() && c->OverrideSorting()) {
                // A nested canvas with its own order draws as a batch of its own.
                Batch b{batches[batch].overlay, c->SortingOrder(), c->Sequence(), {}};
                batches.push_back(std::move(b));
                Visit(t, batches.size() - 1, alpha, clip, true);
                return;
            }
        }
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // An alpha of 0.5 under a parent's 0.5 gives 0.25, or 0.5 when the group ignores its
            // parents.
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        }
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt)
            for (ui::RectMask2D* m : go->GetComponents<ui::RectMask2D>()) {
                if (!m->Enabled()) continue;
                Rect r = ScreenBounds(rt, m->ClipRect(), worldToScreen);
                clip = clip ? Intersect(*clip, r) : r;
            }
        ui::Mask* stencil = nullptr;
        for (ui::Mask* m : go->GetComponents<ui::Mask>())
            if (m->Enabled()) stencil = m;
        // Without an enabled graphic to give the shape, the mask adds no stencil entries and the
        // content draws unmasked.
        ui::Graphic* stencilShape = stencil ? go->GetComponent<ui::Graphic>() : nullptr;
        if (stencilShape && !stencilShape->Enabled()) stencilShape = nullptr;
        // Valid only until the children are visited, since a nested canvas may reallocate the
        // batches; the end entry below indexes them afresh.
        auto& out = batches[batch].entries;
        if (stencilShape) {
            UISystem::Entry e;
            e.kind = UISystem::Entry::Kind::BeginStencil;
            e.graphic = stencilShape;
            e.canvas = root;
            e.alpha = alpha;
            e.clip = clip;
            e.showShape = stencil->ShowMaskGraphic();
            out.push_back(e);
        }
        for (ui::Graphic* g : go->GetComponents<ui::Graphic>()) {
            // The shape is left out because Draw handles it with the begin entry. Other graphics
            // on the object fall inside the mask.
            if (!g->Enabled() || g == stencilShape) continue;
            UISystem::Entry e;
            e.graphic = g;
            e.canvas = root;
            e.alpha = alpha;
            e.clip = clip;
            out.push_back(e);
        }
        auto children = t->Children();
        for (Transform* c : children) Visit(c, batch, alpha, clip, false);
        if (stencilShape) {
            UISystem::Entry e;
            e.kind = UISystem::Entry::Kind::EndStencil;
            e.graphic = stencilShape;
            e.canvas = root;
            batches[batch].entries.push_back(e);
        }
    }
};

}  // namespace

std::vector<UISystem::Entry> UISystem::Collect() const {
    std::vector<Batch> batches;
    for (Canvas* c : m_canvases) {
        if (!c->IsAlive() || !c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        bool overlay = c->EventCamera() == nullptr;
        batches.push_back({overlay, c->SortingOrder(), c->Sequence(), {}});
        Collector col{batches, c, c->WorldToScreen()};
        Transform* t = c->GetTransform();
        // The root's own groups above the canvas (none for a root) are not looked at.
        col.Visit(t, batches.size() - 1, 1.0f, std::nullopt, true);
    }
    // Sequence numbers settle equal sorting orders: the lower number lies further back.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.overlay != b.overlay) return !a.overlay;  // camera canvases sit in the world, under overlays
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::vector<Entry> out;
    for (auto& b : batches) out.insert(out.end(), b.entries.begin(), b.entries.end());
    return out;
}

void UISystem::Draw(Raster& raster, int width, int height) {
    UpdateCanvases();
    (void)width;
    // Turns y up into rows down: with a height of 1920, y = 1920 becomes 0 and y = 0 becomes 1920.
    const Affine2 screenToPixel{1, 0, 0, -1, 0, static_cast<float>(height)};
    int stencilDepth = 0;
    raster.SetMaskMode(MaskMode::None);
    for (const Entry& e : Collect()) {
        if (!e.graphic || !e.graphic->IsAlive()) continue;
        auto* rt = e.graphic->GetRectTransform();
        if (!rt) continue;
        if (e.kind == Entry::Kind::EndStencil) {
            if (stencilDepth > 0 && --stencilDepth == 0) raster.SetMaskMode(MaskMode::None);
            continue;
        }
        if (e.clip) {
            // Both edges round alike, giving a half-open range: c.x = 10.4 starts at column 10 and
            // xMax = 20.5 stops before column 20, so adjoining clips share no pixel.
            const Rect& c = *e.clip;
            // Pixels whose centres lie inside the clip rectangle (y flipped to rows).
            int x0 = static_cast<int>(std::ceil(c.x - 0.5f)), x1 = static_cast<int>(std::ceil(c.xMax() - 0.5f));
            int top = static_cast<int>(std::ceil(height - c.yMax() - 0.5f));
            int bottom = static_cast<int>(std::ceil(height - c.y - 0.5f));
            if (x1 <= x0 || bottom <= top) {
                // The matching end entry still lowers the depth, so the begin has to count even
                // when nothing is drawn. The contents inherit the empty clip and are skipped too.
                if (e.kind == Entry::Kind::BeginStencil) ++stencilDepth;
                continue;
            }
            raster.SetClip({x0, top, x1 - x0, bottom - top});
        } else {
            raster.ResetClip();
        }
        ui::DrawContext ctx{raster, screenToPixel * e.canvas->WorldToScreen() * rt->LocalToWorld(), e.alpha};
        if (e.kind == Entry::Kind::BeginStencil) {
            if (++stencilDepth > 1) {
                if (!m_warnedNestedStencil) {
                    Log::Warning("UI: a Mask inside another Mask clips by the outer one only ('" +
                                 e.graphic->GetGameObject()->Name() + "')");
                    m_warnedNestedStencil = true;
                }
            } else {
                // The shape goes into an emptied mask with masking off, so an earlier mask cannot
                // cut it. Only then are the following draws limited to its inside.
                raster.ClearMask();
                raster.SetMaskMode(MaskMode::None);
                raster.BeginMask(0.01f);
                ui::DrawContext maskCtx = ctx;
                maskCtx.maskPass = true;
                e.graphic->Draw(maskCtx);
                raster.EndMask();
                raster.SetMaskMode(MaskMode::VisibleInside);
            }
            if (e.showShape) e.graphic->Draw(ctx);
            continue;
        }
        e.graphic->Draw(ctx);
    }
    // Leaves no clip or mask behind for whatever draws into this raster next.
    raster.ResetClip();
    if (stencilDepth > 0) raster.SetMaskMode(MaskMode::None);
}

}  // namespace tp
