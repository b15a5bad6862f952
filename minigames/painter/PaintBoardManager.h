#pragma once
/// The paint board: runs the easels of a painter level one after another. For the current easel it
/// starts the spray, measures the coverage after every new splat, and ends the easel at 94 % or
/// after 15 s without painting motion; then the progress fills to the easel's share, fireworks, the
/// clean fill, and the page curls away to reveal the picture before the next easel comes up.
#include <memory>

#include "core/Singleton.h"
#include "minigames/painter/PainterSettings.h"
#include "platform/Event.h"

namespace tp {

class CurlController;
class EaselsManager;
class PaintCamera;
class PaintController;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class StopWatchTimer;
class UIPanelLevelPainter;

class PaintBoardManager : public Singleton<PaintBoardManager> {
public:
    /// Seconds without painting motion after which an easel completes by itself.
    static constexpr float kIdleSeconds = 15.0f;

    Event<> OnCompletePaintingEvent;
    Event<> OnRemoveEaselEvent;
    Ref<ParticleSystem> psBigPuff;
    Ref<GameObject> Device;
    Ref<SpriteRenderer> fullLevelSprite;
    Ref<SpriteRenderer> chatDeviceMask;

    void PrepareStartPainting(UIPanelLevelPainter* panel, const PainterSettings::PainterLevel* level, bool tutorial);
    void StartPainting();
    void RemoveEasel();
    void DisableBoard();
    void Clear();

    Color PaintColor() const { return m_paintColor; }
    EaselsManager* Easels() const { return m_easelsManager.Get(); }
    PaintController* Painter() const { return m_paintController.Get(); }
    PaintCamera* Camera() const { return m_paintCamera.Get(); }
    CurlController* Curl() const { return m_curlController.Get(); }
    StopWatchTimer* IdleTimer() const { return m_stopWatch.Get(); }
    bool IsPainting() const { return m_painting; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void StartPaint();
    void StopPaint();
    void OnCreateSplat();
    void OnGetMouseButton();
    void OnEndPixels();
    void OnStopWatch();
    void EndEasel();
    Task WaitAutoProgress();
    Task WaitFirework();
    void BeginCurl();
    void GrowCanvas();
    Task WaitAndPeel();
    void OnCurlFirstClick();
    void OnCurlComplete();
    void OnBackScrollComplete();
    void ShrinkCanvas();
    int EaselCount() const;
    int CurrentIndex() const;

    Color m_paintColor = Color::White();
    Ref<EaselsManager> m_easelsManager;
    Ref<PaintController> m_paintController;
    Ref<CurlController> m_curlController;
    Ref<PaintCamera> m_paintCamera;
    const PainterSettings::PainterLevel* m_currentData = nullptr;
    std::shared_ptr<Sprite> m_canvas;
    Ref<UIPanelLevelPainter> m_uiPanel;
    Ref<StopWatchTimer> m_stopWatch;
    bool m_isFirstClick = false;
    bool m_activeTutorial = false;
    bool m_painting = false;
};

}  // namespace tp
