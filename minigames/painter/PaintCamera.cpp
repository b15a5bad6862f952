/*
 * Measures coverage by counting the pixels that are still pure white. While enabled, OnRendered
 * copies each rendered picture into m_tex, and the first copy after RecalculatePixels also sets
 * the maximum. CalculatePixels counts the latest copy when asked and raises OnEndPixelsEvent at
 * the threshold. StartPaint is needed for every easel, because it clears the flag that limits the
 * event to once.
 */
#include "minigames/painter/PaintCamera.h"

#include <algorithm>
#include <cstring>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace tp {

TP_REGISTER_COMPONENT(PaintCamera);

void PaintCamera::Awake() {
    if (Camera* cam = GetComponent<Camera>()) {
        if (!cam->TargetTexture()) cam->SetTargetTexture(std::make_shared<RenderTexture>(m_width, m_heigth));
        cam->OnPostRender.Add(this, &PaintCamera::OnRendered);
    } else {
        Log::Error("PAINT CAMERA: no camera on " + GetGameObject()->Name() + "; nothing can be measured");
    }
}

void PaintCamera::Start() {
    m_tex = Image(m_width, m_heigth);
    SetEnabled(false);
}

void PaintCamera::OnDestroy() {
    if (Camera* cam = GetComponent<Camera>()) cam->OnPostRender.Remove(this, &PaintCamera::OnRendered);
}

void PaintCamera::StartPaint() {
    m_complete = false;
    SetEnabled(true);
}

// Reads four bytes per pixel and ignores the fourth. A single channel at 254 is enough to make a
// pixel count as painted.
int PaintCamera::CountWhite(const Image& image) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y) {
        const uint8_t* p = image.Row(y);
        for (int x = 0; x < image.Width(); ++x, p += 4)
            if (p[0] == 255 && p[1] == 255 && p[2] == 255) ++n;
    }
    return n;
}

void PaintCamera::OnRendered(Camera& camera) {
    if (!Enabled()) return;
    const auto& target = camera.TargetTexture();
    if (!target) return;
    // Copies from the corner over the picture's size; what the target lacks stays black.
    const Image& src = target->GetImage();
    // Row by row into the same picture every frame: it is measured while the player sprays.
    if (m_tex.Width() != m_width || m_tex.Height() != m_heigth) m_tex = Image(m_width, m_heigth);
    // With a 100 × 100 target, the first 100 rows copy 100 pixels and blacken 28, and the last 28
    // rows are all black. Black is not counted as white, so the padding does not add to the shape.
    const int rows = std::min(m_heigth, src.Height()), cols = std::max(0, std::min(m_width, src.Width()));
    for (int y = 0; y < m_heigth; ++y) {
        uint8_t* out = m_tex.Row(y);
        int copied = y < rows ? cols : 0;
        if (copied > 0) std::memcpy(out, src.Row(y), static_cast<size_t>(copied) * 4);
        for (int x = copied; x < m_width; ++x) {
            uint8_t* p = out + static_cast<size_t>(x) * 4;
            p[0] = p[1] = p[2] = 0;
            p[3] = 255;
        }
    }
    // This picture should show the shape before any paint: splats already on it would make the
    // maximum too small.
    if (!m_ArePixelsReady) {
        m_ArePixelsReady = true;
        m_whitePixelsMax = CountWhite(m_tex);
        m_pixelsRemain = m_whitePixelsMax;
        m_reportedNoWhite = false;
    }
}

float PaintCamera::Progress() const {
    if (m_whitePixelsMax <= 0) return 0.0f;
    return 1.0f - static_cast<float>(m_pixelsRemain) / static_cast<float>(m_whitePixelsMax);
}

// The picture was rendered before this call, so the splat that triggered it is counted only by a
// later one.
void PaintCamera::CalculatePixels() {
    if (!m_ArePixelsReady) return;
    m_pixelsRemain = CountWhite(m_tex);
    if (m_whitePixelsMax <= 0) {
        // Nothing white to cover: a share of it means nothing, and only the idle timer can end the easel.
        if (!m_reportedNoWhite)
            Log::Error("PAINT CAMERA: the shape shows no white pixel; it cannot be covered, the idle timer ends it");
        m_reportedNoWhite = true;
        return;
    }
    // With a maximum of 1000, 70 pixels left give 0.93 and painting goes on, while 50 left give
    // 0.95 and end the easel. The flag is set before the event, so a handler that measures again
    // cannot raise it twice.
    if (!m_complete && Progress() >= AUTO_COMPLETE_THRESHOULD) {
        m_complete = true;
        if (OnEndPixelsEvent.HasSubscribers()) OnEndPixelsEvent.Invoke();
    }
}

}  // namespace tp
