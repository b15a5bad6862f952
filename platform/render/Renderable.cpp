/*
 * Ties each renderable to the current world's Renderer for its whole lifetime and gives it the
 * data that draw sorting and masking read. The constructor registers the object and the destructor
 * takes it out again. The sorting layer is kept by name and turned into an index on demand, cached
 * against the version of the layer list. The two enum readers at the end share one contract: the
 * output is written only when they return true.
 */
#include "platform/render/Renderable.h"

#include "platform/Fields.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"

namespace tp {

// Recurses up to the root, and the parent's matrix stands on the left so the local pose applies
// first: under a parent at x 10 with scale 2, a child at local x 1 lands at 10 + 2 * 1 = 12.
Affine2 WorldMatrix(const Transform* t) {
    if (!t) return Affine2::Identity();
    Affine2 local = Affine2::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
    return t->Parent() ? WorldMatrix(t->Parent()) * local : local;
}

Renderable::Renderable() {
    // Without a current world m_renderer stays null, and the destructor then has nothing to undo.
    if (World* w = World::Current()) {
        m_renderer = &w->Extension<Renderer>();
        m_renderer->AddRenderable(this);
    }
}

Renderable::~Renderable() {
    if (m_renderer) m_renderer->RemoveRenderable(this);
}

void Renderable::SetSortingLayerName(std::string name) {
    m_sortingLayer = std::move(name);
    // Zero marks the cached index as stale, so SortingLayerIndex looks the new name up once the
    // list has a non-zero version.
    m_layerVersion = 0;
}

int Renderable::SortingLayerIndex() const {
    uint64_t v = SortingLayers::Version();
    if (m_layerVersion != v) {
        m_layerIndex = SortingLayers::IndexOf(m_sortingLayer);
        m_layerVersion = v;
    }
    return m_layerIndex;
}

void Renderable::Fields(FieldReader& f) {
    // Read into a copy so that a changed name goes through the setter, which drops the cached
    // index.
    std::string layer = m_sortingLayer;
    f("sortingLayer", layer);
    if (layer != m_sortingLayer) SetSortingLayerName(layer);
    f("sortingOrder", m_sortingOrder, kSortingOrderRange);
    ReadMaskInteractionName(f, "maskInteraction", m_maskInteraction);
}

bool ReadShapeName(FieldReader& f, const char* field, SpriteShape& shape) {
    if (!f.Has(field)) return false;
    std::string name;
    // A rise in the error count is how a failed read of the field shows; the shape then keeps its
    // value.
    int before = f.ErrorCount();
    f(field, name);
    if (f.ErrorCount() != before) return false;
    if (name == "Rect")
        shape = SpriteShape::Rect;
    else if (name == "Circle")
        shape = SpriteShape::Circle;
    else if (name == "None")
        shape = SpriteShape::None;
    else {
        f.Error(std::string("'") + field + "' must be \"Rect\", \"Circle\" or \"None\", got '" + name + "'");
        return false;
    }
    return true;
}

bool ReadMaskInteractionName(FieldReader& f, const char* field, SpriteMaskInteraction& value) {
    if (!f.Has(field)) return false;
    std::string name;
    int before = f.ErrorCount();
    f(field, name);
    if (f.ErrorCount() != before) return false;
    if (name == "None")
        value = SpriteMaskInteraction::None;
    else if (name == "VisibleInsideMask")
        value = SpriteMaskInteraction::VisibleInsideMask;
    else if (name == "VisibleOutsideMask")
        value = SpriteMaskInteraction::VisibleOutsideMask;
    else {
        f.Error(std::string("'") + field + "' must be \"None\", \"VisibleInsideMask\" or \"VisibleOutsideMask\", got '" +
                name + "'");
        return false;
    }
    return true;
}

}  // namespace tp
