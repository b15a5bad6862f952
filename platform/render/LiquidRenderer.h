#pragma once
/// Liquids drawn as liquids rather than as piles of balls. Every drop carries a LiquidDrop; the
/// drops of one liquid (same `liquid` name) are drawn together, once per camera, where the first of
/// them comes in the drawing order: each drop spreads a soft round stamp into a field of coarse
/// cells, and the field, read smoothly between cells and cut at two levels, gives the liquid's
/// fill and a band of its edge colour along every surface. Drops that touch merge into one body;
/// a lone drop shows a little larger than its collider.
///
/// Scene data: "liquid" (the group's name), "radius" (the drop's radius in its local units),
/// "color" (fill), "edgeColor", and the sorting fields. The group takes the colours of its first drop.
#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/render/Renderable.h"

namespace tp {

class World;

class LiquidDrop : public Renderable {
public:
    LiquidDrop();
    ~LiquidDrop() override;

    const std::string& Liquid() const { return m_liquid; }
    void SetLiquid(std::string name) { m_liquid = std::move(name); }
    float Radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = r; }
    Color FillColor() const { return m_color; }
    void SetFillColor(Color c) { m_color = c; }
    Color EdgeColor() const { return m_edgeColor; }
    void SetEdgeColor(Color c) { m_edgeColor = c; }

    /// Draws the whole liquid the first time one of its drops is reached in a camera's pass.
    void Draw(RenderContext& ctx) override;
    void Fields(FieldReader& f) override;

private:
    std::string m_liquid = "water";
    float m_radius = 0.4f;
    Color m_color = Color(0.18f, 0.545f, 1.0f, 0.9f);
    Color m_edgeColor = Color(0.5f, 0.86f, 1.0f, 1.0f);
    World* m_world = nullptr;
    uint64_t m_groupDrawnInPass = 0;  // the pass in which this drop's liquid was drawn
};

}  // namespace tp
