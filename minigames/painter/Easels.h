#pragma once
/// The easels of a painter level. Each layers the blank canvas with the shape cut out of it, a white
/// copy of the shape for the coverage camera, a veil that fades paint outside the shape, a clean
/// fill of the shape, and the picture the finished shape turns into.
#include <memory>
#include <vector>

#include "minigames/painter/ShapeTemplate.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Template.h"

namespace tp {

class Sprite;
class SpriteMask;
class SpriteRenderer;

/// The drawing order of an easel's picture.
class ValveController : public Component {
public:
    static constexpr int DefaultGreySortingOrder = 1;
    static constexpr int MaxGreySortingOrder = 15;
    std::vector<Ref<SpriteRenderer>> sprites;

    /// Collects every renderer of the picture (inactive ones too) at the default order.
    void SetupForPaint();
    void SetDefaultSortingOrder();
    void MaximizeSortingOrder();

private:
    void SetOrder(int order);
};

class EaselController : public Component {
public:
    Ref<SpriteMask> mask;
    Ref<SpriteRenderer> spriteOverlayHole;
    Ref<SpriteRenderer> spriteOverlaySpriteOver;
    Ref<SpriteRenderer> spriteOutHole;
    Ref<SpriteRenderer> spriteOutSprite;

    void SetupForPaint(Color color, std::shared_ptr<Sprite> canvas, const Template* shape, const Template* picture);
    /// Shows the picture.
    void ShowGrey();
    void SetDefaultValveSortingOrder();
    void MaximizeValveSortingOrder();
    /// After 0.3 s the clean fill fades out over 0.5 s.
    void HideMask();
    /// The same for the veil.
    void HideOver();
    /// The clean fill fades in over 0.5 s.
    void FillMaskHoles();
    void CompletePainting();

    GameObject* Valve() const { return m_valve.Get(); }
    const ShapeInfo& Shape() const { return m_shape; }
    Color PaintColor() const { return m_color; }

    void Fields(FieldReader& f) override;

private:
    void DelayedFadeOut(SpriteRenderer* r);

    ShapeInfo m_shape;
    std::shared_ptr<Sprite> m_spriteCanvas;
    Color m_color = Color::White();
    Ref<GameObject> m_valve;
    Ref<ValveController> m_valveController;
};

class EaselsManager : public Component {
public:
    std::shared_ptr<Template> EaselPrefab;

    bool IsAllEaselsCompleted() const { return m_allCompleted; }
    int CurrentIndex() const { return m_currentIndex; }
    const std::vector<Ref<EaselController>>& Easels() const { return m_easels; }
    EaselController* Current() const;

    /// `count` easels, inactive but the first.
    void CreateEasels(int count);
    void SetupForPaint(Color color, std::shared_ptr<Sprite> canvas, const std::vector<std::shared_ptr<Template>>& shapes,
                       const std::vector<std::shared_ptr<Template>>& pictures);
    void FillWhiteMask();
    void HideCurrentMaskAndShowGrey();
    /// The picture back to its order, the easel finished; the next one comes up, or all are done.
    void CompletePaintingMoveNext();

    void Fields(FieldReader& f) override;

private:
    std::vector<Ref<EaselController>> m_easels;
    int m_currentIndex = 0;
    bool m_allCompleted = false;
};

}  // namespace tp
