#pragma once
/// What a painter shape template holds: the sprite of its renderer (or the solid shape and size it
/// draws without one) and the position at which the shape lies on the canvas.
#include <memory>

#include "platform/Math.h"
#include "platform/render/Renderable.h"

namespace tp {

class Sprite;
class SpriteRenderer;
class SpriteMask;
class Template;

struct ShapeInfo {
    std::shared_ptr<Sprite> sprite;
    SpriteShape shape = SpriteShape::Rect;
    Vec2 size{};
    Vec2 position{};
    bool valid = false;

    /// Reads a template without keeping anything of it in the scene; invalid (logged) without a renderer.
    static ShapeInfo Of(const Template* shapeTemplate);
    /// Draws this shape with a renderer / marks it with a mask.
    void ApplyTo(SpriteRenderer& r) const;
    void ApplyTo(SpriteMask& m) const;
};

}  // namespace tp
