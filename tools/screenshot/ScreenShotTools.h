#pragma once
/// Two keyboard-driven capture tools of developer builds, each on a camera (its own, else the
/// scene's main camera). `ScreenShotLava` (L) renders the camera at screen size and writes
/// "<scene>_<yyyy-MM-dd_HH-mm-ss>.png"; `ScreenShotPainter` (K) renders chosen layers at a fixed
/// or the screen's size, optionally as a white mask, and writes "<scene>_<shot type>.png". Files go
/// to the screenshots folder and are written on worker threads; names never collide.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Image.h"
#include "platform/render/Raster.h"

namespace tp {

class Camera;
class RenderTexture;

class ScreenShotLava : public Component {
public:
    std::string folder;
    PixelRect rect;
    std::shared_ptr<RenderTexture> renderTexture;
    std::shared_ptr<Image> screenShot;

    /// "<folder>/<scene>_<local time yyyy-MM-dd_HH-mm-ss>", made unique, with ".png".
    std::string uniqueFilename();
    /// Takes the shot now (what the L key does). Returns the file being written, or "".
    std::string TakeShot();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Camera* ShotCamera();
    Ref<Camera> m_camera;
};

class ScreenShotPainter : public Component {
public:
    enum class eShotType { ColorMask = 0, WhiteMask = 1, LevelOnly = 2, FullLevel = 3 };

    int captureWidth = 2048;
    int captureHeight = 2048;
    bool IsScreenSize = false;
    eShotType ScreenshotType = eShotType::FullLevel;
    std::string folder;
    PixelRect rect;
    std::shared_ptr<RenderTexture> renderTexture;
    std::shared_ptr<Image> screenShot;

    /// 32 for the two mask types, else 24.
    int GetDepth() const;
    /// True for ARGB (the two mask types), false for RGB.
    bool GetTextureFormatHasAlpha() const;
    const char* GetTextureFormat() const { return GetTextureFormatHasAlpha() ? "ARGB32" : "RGB24"; }
    uint32_t GetCullingMask() const;
    /// Every pixel with alpha above 0 becomes opaque white.
    static void FillMaskWhite(Image& image);
    /// "<folder>/<scene>_<shot type>", made unique, with ".png".
    std::string uniqueFilename();
    static const char* ShotTypeName(eShotType t);
    /// Takes the shot now (what the K key does). Returns the file being written, or "".
    std::string TakeShot();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Camera* ShotCamera();
    Ref<Camera> m_camera;
    uint32_t m_maskValves = 0;
    uint32_t m_maskLevel = 0;
    uint32_t m_maskFullLevel = 0;
};

}  // namespace tp
