/*
 * Runs a row of easels, one being painted at a time. The manager passes each step to the current
 * easel, which switches and fades its own layers and has its picture's drawing order changed
 * through the valve controller. CreateEasels comes before SetupForPaint, which fills the easels
 * that exist. Each easel then goes through FillWhiteMask, HideCurrentMaskAndShowGrey and
 * CompletePaintingMoveNext. A step with no current easel does nothing to the layers.
 */
#include "minigames/painter/Easels.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(ValveController);
TP_REGISTER_COMPONENT(EaselController);
TP_REGISTER_COMPONENT(EaselsManager);

namespace {
// Each step reads the present colour and replaces only its alpha, so a tint set during the fade
// survives.
Tween FadeSprite(SpriteRenderer* r, float to, float seconds) {
    return Tweens::To(r, [r] { return r->GetColor().a; }, [r](float a) { r->SetColor(r->GetColor().WithAlpha(a)); }, to,
                      seconds);
}
}  // namespace

// --- The picture ------------------------------------------------------------------------------------

void ValveController::SetupForPaint() {
    // Cleared first, so a repeated setup does not list the same renderers twice.
    sprites.clear();
    for (SpriteRenderer* r : GetGameObject()->GetComponentsInChildren<SpriteRenderer>(true)) sprites.emplace_back(r);
    SetDefaultSortingOrder();
}

// Gives every renderer the same order, so parts of a picture cannot be told apart by sorting order
// afterwards.
void ValveController::SetOrder(int order) {
    for (auto& r : sprites)
        if (SpriteRenderer* s = r.Get()) s->SetSortingOrder(order);
}

void ValveController::SetDefaultSortingOrder() { SetOrder(DefaultGreySortingOrder); }
void ValveController::MaximizeSortingOrder() { SetOrder(MaxGreySortingOrder); }

// --- One easel --------------------------------------------------------------------------------------

void EaselController::Fields(FieldReader& f) {
    f("mask", mask);
    f("spriteOverlayHole", spriteOverlayHole);
    f("spriteOverlaySpriteOver", spriteOverlaySpriteOver);
    f("spriteOutHole", spriteOutHole);
    f("spriteOutSprite", spriteOutSprite);
}

// Builds two stacks, one in the overlay layer and one in the background layer. In both, the canvas
// sits at order 5 and the shape at 10, above it. The mask and both shape sprites share one local
// position, which keeps the cut-out and its fills aligned.
void EaselController::SetupForPaint(Color color, std::shared_ptr<Sprite> canvas, const Template* shape,
                                    const Template* picture) {
    m_color = color;
    m_shape = ShapeInfo::Of(shape);
    m_spriteCanvas = std::move(canvas);
    Vec2 at = m_shape.position;
    if (SpriteMask* m = mask.Get()) {
        m->GetGameObject()->SetActive(true);
        m_shape.ApplyTo(*m);
        m->GetTransform()->SetLocalPosition(at);
    }
    if (SpriteRenderer* r = spriteOverlayHole.Get()) {
        // Stays hidden while the player paints; FillMaskHoles turns it on.
        r->GetGameObject()->SetActive(false);
        r->SetMaskInteraction(SpriteMaskInteraction::None);
        r->SetSortingLayerName("paint_overlay");
        r->SetSortingOrder(10);
        m_shape.ApplyTo(*r);
        r->SetColor(color);
        r->GetTransform()->SetLocalPosition(at);
    }
    if (SpriteRenderer* r = spriteOverlaySpriteOver.Get()) {
        r->GetGameObject()->SetActive(true);
        r->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
        r->SetSortingLayerName("paint_overlay");
        r->SetSortingOrder(5);
        r->SetSprite(m_spriteCanvas);
        // At 0.6 alpha the veil dims paint outside the shape but lets 40 percent of it through.
        r->SetColor({1.0f, 1.0f, 1.0f, 0.6f});
    }
    if (SpriteRenderer* r = spriteOutHole.Get()) {
        r->GetGameObject()->SetActive(true);
        r->SetMaskInteraction(SpriteMaskInteraction::None);
        int layer = Layers::NameToLayer("PaintingMask");
        // A negative result means the layer name is unknown, and the object then keeps the layer
        // it has.
        if (layer >= 0) r->GetGameObject()->SetLayer(layer);
        r->SetSortingLayerName("paint_background");
        r->SetSortingOrder(10);
        m_shape.ApplyTo(*r);
        // White whatever the paint colour, unlike the overlay fill, which takes the paint colour.
        r->SetColor(Color::White());
        r->GetTransform()->SetLocalPosition(at);
    }
    if (SpriteRenderer* r = spriteOutSprite.Get()) {
        r->GetGameObject()->SetActive(true);
        r->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
        r->SetSortingLayerName("paint_background");
        r->SetSortingOrder(5);
        r->SetSprite(m_spriteCanvas);
    }
    // The canvas layers are ready by now, so a new easel without a picture can still be painted;
    // the picture calls then find an empty reference and do nothing.
    if (!picture) {
        Log::Error("PAINTER: an easel has no picture");
        return;
    }
    GameObject* valve = World::Current()->Instantiate(*picture, GetTransform());
    if (!valve) return;
    m_valve = valve;
    m_valveController = valve->GetComponent<ValveController>();
    // Picture templates need not carry the controller themselves.
    if (!m_valveController) m_valveController = valve->AddComponent<ValveController>();
    m_valveController->SetupForPaint();
    // Hidden only after its renderers are collected and ordered; ShowGrey brings it up.
    valve->SetActive(false);
}

void EaselController::ShowGrey() {
    if (GameObject* v = m_valve.Get()) v->SetActive(true);
}

void EaselController::SetDefaultValveSortingOrder() {
    if (ValveController* v = m_valveController.Get()) v->SetDefaultSortingOrder();
}

void EaselController::MaximizeValveSortingOrder() {
    if (ValveController* v = m_valveController.Get()) v->MaximizeSortingOrder();
}

void EaselController::FillMaskHoles() {
    // With the mask gone the veil covers the shape as well, and the fill fades in above it.
    if (SpriteMask* m = mask.Get()) m->GetGameObject()->SetActive(false);
    if (SpriteRenderer* r = spriteOverlayHole.Get()) {
        r->GetGameObject()->SetActive(true);
        // Alpha goes to zero before the tween starts, so the fill does not flash up at full
        // strength.
        r->SetColor(r->GetColor().WithAlpha(0.0f));
        FadeSprite(r, 1.0f, 0.5f);
    }
}

void EaselController::DelayedFadeOut(SpriteRenderer* r) {
    if (!r) return;
    Ref<SpriteRenderer> ref(r);
    // The object goes inactive 0.8 s after the call: 0.3 s of delay and 0.5 s of fade. The Ref
    // covers a renderer destroyed in between.
    FadeSprite(r, 0.0f, 0.5f).SetDelay(0.3f).OnComplete([ref] {
        if (SpriteRenderer* s = ref.Get()) s->GetGameObject()->SetActive(false);
    });
}

void EaselController::HideMask() { DelayedFadeOut(spriteOverlayHole.Get()); }
void EaselController::HideOver() { DelayedFadeOut(spriteOverlaySpriteOver.Get()); }

// Leaves out the overlay fill, which HideMask switches off when its fade ends, and the picture,
// which stays on view. The casts give the list one element type and keep null as null.
void EaselController::CompletePainting() {
    for (Component* c : {static_cast<Component*>(spriteOverlaySpriteOver.Get()), static_cast<Component*>(spriteOutSprite.Get()),
                         static_cast<Component*>(spriteOutHole.Get()), static_cast<Component*>(mask.Get())})
        if (c) c->GetGameObject()->SetActive(false);
}

// --- The row of easels ------------------------------------------------------------------------------

void EaselsManager::Fields(FieldReader& f) { f("EaselPrefab", EaselPrefab); }

// Null for an index outside the row and for a slot whose easel failed to build or is gone, so
// callers test the result.
EaselController* EaselsManager::Current() const {
    if (m_currentIndex < 0 || m_currentIndex >= static_cast<int>(m_easels.size())) return nullptr;
    return m_easels[static_cast<size_t>(m_currentIndex)].Get();
}

void EaselsManager::CreateEasels(int count) {
    for (auto& e : m_easels)
        if (EaselController* ec = e.Get()) Destroy(ec->GetGameObject());
    m_easels.clear();
    for (int i = 0; i < count; ++i) {
        GameObject* go = EaselPrefab ? World::Current()->Instantiate(*EaselPrefab, GetTransform()) : nullptr;
        EaselController* ec = go ? go->GetComponent<EaselController>() : nullptr;
        if (!ec) Log::Error("PAINTER: the easel template makes no EaselController");
        if (go) go->SetActive(false);
        // A failed easel still takes a slot, empty, so that indexes keep matching the shape and
        // picture lists.
        m_easels.emplace_back(ec);
    }
    m_allCompleted = false;
    m_currentIndex = 0;
    if (EaselController* first = Current()) first->GetGameObject()->SetActive(true);
}

void EaselsManager::SetupForPaint(Color color, std::shared_ptr<Sprite> canvas,
                                  const std::vector<std::shared_ptr<Template>>& shapes,
                                  const std::vector<std::shared_ptr<Template>>& pictures) {
    for (size_t i = 0; i < m_easels.size(); ++i) {
        EaselController* ec = m_easels[i].Get();
        if (!ec) continue;
        // Lists may be shorter than the row. With three easels and two pictures, the third easel
        // gets null and logs that it has no picture.
        const Template* shape = i < shapes.size() ? shapes[i].get() : nullptr;
        const Template* picture = i < pictures.size() ? pictures[i].get() : nullptr;
        ec->SetupForPaint(color, canvas, shape, picture);
    }
}

// The order is raised while the picture is still hidden, so it already has order 15 when it
// appears.
void EaselsManager::FillWhiteMask() {
    if (EaselController* ec = Current()) {
        ec->FillMaskHoles();
        ec->MaximizeValveSortingOrder();
    }
}

// The picture appears at once, while the fill and the veil wait 0.3 s and then fade together, so
// it comes into view gradually.
void EaselsManager::HideCurrentMaskAndShowGrey() {
    if (EaselController* ec = Current()) {
        ec->HideMask();
        ec->ShowGrey();
        ec->HideOver();
    }
}

void EaselsManager::CompletePaintingMoveNext() {
    if (EaselController* ec = Current()) {
        ec->SetDefaultValveSortingOrder();
        ec->CompletePainting();
    }
    // The size is cast before the subtraction; unsigned, an empty row would wrap to a huge number
    // instead of -1. With three easels the index goes 0, 1, 2 and then stays at 2 while the flag
    // is set, so Current still returns the last easel.
    if (m_currentIndex < static_cast<int>(m_easels.size()) - 1) {
        ++m_currentIndex;
        // The finished easel is not switched off, so its picture stays in the scene beside the
        // next one.
        if (EaselController* next = Current()) next->GetGameObject()->SetActive(true);
    } else {
        m_allCompleted = true;
    }
}

}  // namespace tp
