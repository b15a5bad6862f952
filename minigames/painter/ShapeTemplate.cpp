/*
 * Reads a shape template by building it once in the current world under a throwaway object and
 * copying its renderer's values into a plain ShapeInfo. The ApplyTo overloads then put those
 * values on a renderer or a mask.
 */
#include "minigames/painter/ShapeTemplate.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {

ShapeInfo ShapeInfo::Of(const Template* shapeTemplate) {
    ShapeInfo info;
    World* w = World::Current();
    // With no template or no current world the defaults go back, so valid stays false and nothing
    // is logged.
    if (!shapeTemplate || !w) return info;
    // Built under an inactive holder: read, never shown, gone at the end of the frame.
    GameObject* holder = w->CreateObject("shape_probe");
    holder->SetActive(false);
    GameObject* go = w->Instantiate(*shapeTemplate, holder->GetTransform());
    SpriteRenderer* r = go ? go->GetComponent<SpriteRenderer>() : nullptr;
    if (r) {
        info.sprite = r->GetSprite();
        info.shape = r->Shape();
        info.size = r->Size();
        info.position = go->GetTransform()->LocalPosition();
        info.valid = true;
    } else {
        Log::Error("PAINTER: the shape template " + shapeTemplate->Path() + " has no SpriteRenderer");
    }
    // Reached with or without a renderer; the sprite outlives the probe through the shared pointer
    // in info.
    w->Destroy(holder);
    return info;
}

void ShapeInfo::ApplyTo(SpriteRenderer& r) const {
    r.SetSprite(sprite);
    r.SetShape(shape);
    r.SetSize(size);
}

void ShapeInfo::ApplyTo(SpriteMask& m) const {
    m.SetSprite(sprite);
    m.SetShape(shape);
    m.SetSize(size);
}

}  // namespace tp
