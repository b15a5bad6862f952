/*
 * Registers each mask with the world's renderer for its lifetime, decides which sorting positions
 * it affects, and draws its area through the same routine as sprite renderers.
 */
#include "platform/render/SpriteMask.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/World.h"
#include "platform/render/Raster.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {

TP_REGISTER_COMPONENT(SpriteMask);

SpriteMask::SpriteMask() {
    // Without a current world the mask stays unregistered, and the null pointer tells the
    // destructor to skip removal.
    if (World* w = World::Current()) {
        m_renderer = &w->Extension<Renderer>();
        m_renderer->AddMask(this);
    }
}

SpriteMask::~SpriteMask() {
    if (m_renderer) m_renderer->RemoveMask(this);
}

void SpriteMask::SetFrontSorting(const std::string& layer, int order) {
    m_frontLayer = layer;
    m_frontOrder = order;
}

void SpriteMask::SetBackSorting(const std::string& layer, int order) {
    m_backLayer = layer;
    m_backOrder = order;
}

bool SpriteMask::AppliesTo(SortingKey key) const {
    if (!m_customRange) return true;
    // Layer names are resolved on each call, so a changed layer order takes effect at once. With
    // both ends in one layer, back 0 and front 5, order 0 is left out and 5 is affected; equal
    // ends affect nothing.
    SortingKey back{SortingLayers::IndexOf(m_backLayer), m_backOrder};
    SortingKey front{SortingLayers::IndexOf(m_frontLayer), m_frontOrder};
    return back < key && key <= front;
}

void SpriteMask::DrawMask(RenderContext& ctx) const {
    Affine2 m = ctx.worldToPixel * WorldMatrix(GetTransform());
    // A zero size means the sprite's own size. White leaves the texels' alpha unchanged, and masks
    // have no flips.
    DrawSpriteOrShape(ctx.raster, m, m_sprite.get(), m_shape, m_size, Color::White(), false, false);
}

void SpriteMask::Fields(FieldReader& f) {
    f("sprite", m_sprite);
    ReadShapeName(f, "shape", m_shape);
    f("size", m_size, kSizeRange);
    f("alphaCutoff", m_alphaCutoff, kColorRange);
    f("isCustomRangeActive", m_customRange);
    f("frontSortingLayer", m_frontLayer);
    f("frontSortingOrder", m_frontOrder, kSortingOrderRange);
    f("backSortingLayer", m_backLayer);
    f("backSortingOrder", m_backOrder, kSortingOrderRange);
}

}  // namespace tp
