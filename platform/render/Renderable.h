#pragma once
/// Base of every component that cameras draw (sprites, lines, trails, particles, and the
/// skeletal stand-in): a sorting layer and order, and how sprite masks affect it. Cameras draw the
/// enabled renderables of active objects in their culling mask, sorted by sorting layer, then
/// order in layer, then creation order.
#include <compare>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/render/Affine2.h"

namespace tp {

class Camera;
class Raster;
struct PixelRect;
class Renderer;
class Transform;
class FieldReader;

/// Whether a renderer shows only inside the sprite masks, only outside them, or ignores them.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

/// Solid placeholder shapes drawn when a renderer has no sprite.
/// What a renderer without a sprite draws; None draws only its label (a caption without a box).
enum class SpriteShape { Rect = 0, Circle = 1, None = 2 };

/// A place in the drawing order: sorting layer index, then order in layer.
struct SortingKey {
    int layer = 0;
    int order = 0;
    constexpr auto operator<=>(const SortingKey&) const = default;
};

/// What a renderable gets to draw itself with.
struct RenderContext {
    Raster& raster;
    const Camera& camera;
    /// World units to the target's pixels (y down).
    Affine2 worldToPixel;
    /// Target pixels per world unit (the same on both axes).
    float pixelsPerUnit = 1.0f;
    /// Different for every camera draw: renderers that draw a whole group at once draw it once per pass.
    uint64_t pass = 0;
};

/// The full pose of a transform as a matrix (exact for rotated and scaled parents).
Affine2 WorldMatrix(const Transform* t);

class Renderable : public Component {
public:
    Renderable();
    ~Renderable() override;

    const std::string& SortingLayerName() const { return m_sortingLayer; }
    void SetSortingLayerName(std::string name);
    /// The sorting layer's position in the project's order (cached).
    int SortingLayerIndex() const;
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    SortingKey Key() const { return {SortingLayerIndex(), m_sortingOrder}; }
    SpriteMaskInteraction MaskInteraction() const { return m_maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { m_maskInteraction = m; }

    /// Draws into a camera's target. Called only while the object is active, the component
    /// enabled and the object's layer in the camera's culling mask; the mask mode is already set.
    virtual void Draw(RenderContext& ctx) = 0;
    /// True when this draw alone paints every pixel of `pixels` (the camera's viewport, rows down)
    /// opaquely, so that nothing drawn before it there can show; cameras then start from it.
    virtual bool CoversOpaque(const RenderContext& ctx, const PixelRect& pixels) const {
        (void)ctx;
        (void)pixels;
        return false;
    }

    /// Reads "sortingLayer", "sortingOrder" and "maskInteraction" ("None", "VisibleInsideMask",
    /// "VisibleOutsideMask"); subclasses call it from their own Fields.
    void Fields(FieldReader& f) override;

private:
    std::string m_sortingLayer = "Default";
    int m_sortingOrder = 0;
    SpriteMaskInteraction m_maskInteraction = SpriteMaskInteraction::None;
    mutable int m_layerIndex = 0;
    mutable uint64_t m_layerVersion = 0;  // SortingLayers::Version() the index was read at
    Renderer* m_renderer = nullptr;
};

/// Reads an enum written by name in data files; unknown names are reported through the reader.
bool ReadShapeName(FieldReader& f, const char* field, SpriteShape& shape);
bool ReadMaskInteractionName(FieldReader& f, const char* field, SpriteMaskInteraction& value);

}  // namespace tp
