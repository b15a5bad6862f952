#pragma once
/// Marks an area (a sprite's opaque texels, or a solid shape) that renderers with a mask
/// interaction show inside or outside of. By default it acts on every renderer; with a custom
/// range only on those whose sorting position lies above the back (exclusive) and up to the
/// front (inclusive). The mask itself is never seen.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Renderable.h"

namespace tp {

class Sprite;
class Renderer;

class SpriteMask : public Component {
public:
    SpriteMask();
    ~SpriteMask() override;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); }
    /// Shape used when there is no sprite, of `size` local units ((0, 0) with no sprite marks nothing).
    SpriteShape Shape() const { return m_shape; }
    void SetShape(SpriteShape s) { m_shape = s; }
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 s) { m_size = s; }
    /// Sprite texels mark the mask where their alpha is above this (0..1).
    float AlphaCutoff() const { return m_alphaCutoff; }
    void SetAlphaCutoff(float a) { m_alphaCutoff = a; }

    bool IsCustomRangeActive() const { return m_customRange; }
    void SetCustomRangeActive(bool on) { m_customRange = on; }
    void SetFrontSorting(const std::string& layer, int order);
    void SetBackSorting(const std::string& layer, int order);
    const std::string& FrontSortingLayer() const { return m_frontLayer; }
    int FrontSortingOrder() const { return m_frontOrder; }
    const std::string& BackSortingLayer() const { return m_backLayer; }
    int BackSortingOrder() const { return m_backOrder; }

    /// Whether a renderer at this sorting position is affected.
    bool AppliesTo(SortingKey key) const;
    /// Marks the mask layer of the context's raster (the raster is in mask mode).
    void DrawMask(RenderContext& ctx) const;

    /// "sprite", "shape", "size", "alphaCutoff", "isCustomRangeActive", "frontSortingLayer",
    /// "frontSortingOrder", "backSortingLayer", "backSortingOrder".
    void Fields(FieldReader& f) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    SpriteShape m_shape = SpriteShape::Rect;
    Vec2 m_size{};
    float m_alphaCutoff = 0.2f;
    bool m_customRange = false;
    std::string m_frontLayer = "Default", m_backLayer = "Default";
    int m_frontOrder = 0, m_backOrder = 0;
    Renderer* m_renderer = nullptr;
};

}  // namespace tp
