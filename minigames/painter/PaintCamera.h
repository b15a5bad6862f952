#pragma once
/// The coverage measure of the painter: the camera this sits on renders only the current easel's
/// shape, drawn pure white, with the paint splats over it, into a small picture; what is still
/// pure white is unpainted. The measure works only while the component is enabled.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/render/Image.h"

namespace tp {

class Camera;

class PaintCamera : public Component {
public:
    /// The covered share at which an easel is complete.
    static constexpr float AUTO_COMPLETE_THRESHOULD = 0.94f;

    /// The covered share reached the threshold (at most once per easel).
    Event<> OnEndPixelsEvent;

    int PixelsRemain() const { return m_pixelsRemain; }
    int WhitePixelsMax() const { return m_whitePixelsMax; }
    bool ArePixelsReady() const { return m_ArePixelsReady; }
    /// 1 − remaining / maximum; 0 while no white pixel was counted.
    float Progress() const;

    /// Counts the white pixels of the last picture and raises the completion when due.
    void CalculatePixels();
    void StartPaint();
    void StopPaint() { SetEnabled(false); }
    /// The next rendered picture counts a new maximum.
    void RecalculatePixels() { m_ArePixelsReady = false; }

    /// Pixels whose red, green and blue read exactly 1.0.
    static int CountWhite(const Image& image);
    const Image& Picture() const { return m_tex; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The copy of a rendered picture (the camera's post-render calls it; tests may too).
    void OnRendered(Camera& camera);

private:
    Image m_tex;
    bool m_complete = false;
    bool m_ArePixelsReady = false;
    bool m_reportedNoWhite = false;
    int m_whitePixelsMax = 0;
    int m_pixelsRemain = 0;
    int m_width = 128;
    int m_heigth = 128;
};

}  // namespace tp
