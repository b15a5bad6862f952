/*
 * Captures a camera's picture and hands it to ScreenshotFiles for writing. Both tools poll a key
 * in LateUpdate and go through the same steps in TakeShot: pick a camera, render it off screen
 * with RenderShot, claim a file name, encode the PNG and queue the write. The painter also chooses
 * layers and size first and can whiten the result. The render target and image are members that
 * live only for the length of a shot.
 */
#include "tools/screenshot/ScreenShotTools.h"

#include <ctime>

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "tools/screenshot/ScreenshotFiles.h"

namespace tp {

TP_REGISTER_COMPONENT(ScreenShotLava);
TP_REGISTER_COMPONENT(ScreenShotPainter);

namespace {

std::string SceneName() {
    World* w = World::Current();
    return w ? w->ActiveScene().name : std::string();
}

/// Renders the camera into a new target of `width` x `height` and reads it back; the camera's own
/// target comes back afterwards.
std::shared_ptr<Image> RenderShot(Camera& camera, std::shared_ptr<RenderTexture>& target, PixelRect& rect, int width,
                                  int height) {
    // A target that is already set is reused with its rect, and width and height are then ignored.
    // Both tools reset theirs after each shot, which is what lets the size change between shots.
    if (!target) {
        rect = PixelRect{0, 0, width, height};
        target = std::make_shared<RenderTexture>(width, height);
    }
    std::shared_ptr<RenderTexture> previous = camera.TargetTexture();
    camera.SetTargetTexture(target);
    camera.Render();
    // The pixels are read before the camera gets its previous target back, and the image holds
    // them independently of the target.
    auto image = std::make_shared<Image>(target->ReadPixels(rect));
    camera.SetTargetTexture(previous);
    return image;
}

}  // namespace

// --- Lava tool ----------------------------------------------------------------------------------

void ScreenShotLava::Awake() {
    // It runs only once something activates it again (the debug objects of a debug build).
    GetGameObject()->SetActive(false);
}

void ScreenShotLava::Start() { m_camera = GetComponent<Camera>(); }

// The fallback is looked up at each call, so a tool without a camera of its own follows whichever
// camera is the main one at that moment.
Camera* ScreenShotLava::ShotCamera() {
    if (Camera* c = m_camera.Get()) return c;
    return Camera::Main();
}

void ScreenShotLava::LateUpdate() {
    if (Input::GetKeyDown('L')) TakeShot();
}

std::string ScreenShotLava::uniqueFilename() {
    // A folder set beforehand is kept; otherwise the shared one is remembered after the first
    // shot, and a later ResetFolder does not change it here.
    if (folder.empty()) folder = ScreenshotFiles::Folder();
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The stamp takes 19 characters and a terminator, as in 2026-01-01_10-00-00, so 32 bytes
    // suffice.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &tm);
    return ScreenshotFiles::UniqueName(folder + "/" + SceneName() + "_" + stamp);
}

std::string ScreenShotLava::TakeShot() {
    Camera* camera = ShotCamera();
    if (!camera) {
        Log::Warning("SCREENSHOT: no camera to take the lava shot with");
        return "";
    }
    screenShot = RenderShot(*camera, renderTexture, rect, Application::ScreenWidth(), Application::ScreenHeight());
    // Each call claims a new name, so it is made just once per shot.
    std::string file = uniqueFilename();
    // Encoding runs on the calling thread; only the file write is left to the worker, which owns
    // its bytes, so the image can be dropped right after.
    ScreenshotFiles::WriteAsync(file, screenShot->EncodePng(true));
    // The next shot makes its own target, at the screen's size then.
    renderTexture.reset();
    screenShot.reset();
    return file;
}

// --- Painter tool -------------------------------------------------------------------------------

void ScreenShotPainter::Fields(FieldReader& f) {
    f("captureWidth", captureWidth, Range{1, 16384});
    f("captureHeight", captureHeight, Range{1, 16384});
    f("IsScreenSize", IsScreenSize);
    f("ScreenshotType", ScreenshotType, Range{eShotType::ColorMask, eShotType::FullLevel});
}

void ScreenShotPainter::Awake() {
    // A level-making tool: it stays only in development builds, which stand in for the editor.
    if (!Application::IsDevelopmentBuild()) Destroy(GetGameObject());
}

void ScreenShotPainter::Start() {
    // The masks stay 0 until Start has run, so GetCullingMask gives no layers before the first
    // frame.
    m_maskValves = Layers::GetMask({"UserCollider"});
    m_maskLevel = Layers::GetMask({"Default", "Foreground", "BackGround"});
    m_maskFullLevel = Layers::GetMask({"Default", "Foreground", "BackGround", "UserCollider"});
    m_camera = GetComponent<Camera>();
}

Camera* ScreenShotPainter::ShotCamera() {
    if (Camera* c = m_camera.Get()) return c;
    return Camera::Main();
}

void ScreenShotPainter::LateUpdate() {
    if (Input::GetKeyDown('K')) TakeShot();
}

int ScreenShotPainter::GetDepth() const { return GetTextureFormatHasAlpha() ? 32 : 24; }

// This one test drives the depth, the format name and whether the PNG is encoded with alpha; a new
// mask type has to be added here to keep its clear background.
bool ScreenShotPainter::GetTextureFormatHasAlpha() const {
    return ScreenshotType == eShotType::ColorMask || ScreenshotType == eShotType::WhiteMask;
}

uint32_t ScreenShotPainter::GetCullingMask() const {
    switch (ScreenshotType) {
        case eShotType::ColorMask:
        case eShotType::WhiteMask: return m_maskValves;
        case eShotType::LevelOnly: return m_maskLevel;
        case eShotType::FullLevel: return m_maskFullLevel;
    }
    // Reached only by a value outside the four enumerators; it falls back to the full level, as
    // ShotTypeName does.
    return m_maskFullLevel;
}

const char* ScreenShotPainter::ShotTypeName(eShotType t) {
    switch (t) {
        case eShotType::ColorMask: return "ColorMask";
        case eShotType::WhiteMask: return "WhiteMask";
        case eShotType::LevelOnly: return "LevelOnly";
        case eShotType::FullLevel: return "FullLevel";
    }
    return "FullLevel";
}

// There is no blending: a pixel of (200, 0, 0, 1) turns into (255, 255, 255, 255), so soft edges
// become hard, while pixels with alpha 0 keep their stored colour.
void ScreenShotPainter::FillMaskWhite(Image& image) {
    for (int x = 0; x < image.Width(); ++x)
        for (int y = 0; y < image.Height(); ++y)
            if (image.GetPixel(x, y).a > 0) image.SetPixel(x, y, Color32{255, 255, 255, 255});
}

std::string ScreenShotPainter::uniqueFilename() {
    if (folder.empty()) folder = ScreenshotFiles::Folder();
    return ScreenshotFiles::UniqueName(folder + "/" + SceneName() + "_" + ShotTypeName(ScreenshotType));
}

std::string ScreenShotPainter::TakeShot() {
    Camera* camera = ShotCamera();
    if (!camera) {
        Log::Warning("SCREENSHOT: no camera to take the painter shot with");
        return "";
    }
    // The fields themselves are overwritten, so turning IsScreenSize off later keeps the last
    // screen size and does not bring back the earlier one.
    if (IsScreenSize) {
        captureWidth = Application::ScreenWidth();
        captureHeight = Application::ScreenHeight();
    }
    // The layers stay set on the camera after the shot.
    camera->SetCullingMask(GetCullingMask());
    screenShot = RenderShot(*camera, renderTexture, rect, captureWidth, captureHeight);
    // Whitening must come before encoding, since the PNG is made from this image.
    if (ScreenshotType == eShotType::WhiteMask) FillMaskWhite(*screenShot);
    std::string file = uniqueFilename();
    ScreenshotFiles::WriteAsync(file, screenShot->EncodePng(GetTextureFormatHasAlpha()));
    renderTexture.reset();
    screenShot.reset();
    return file;
}

}  // namespace tp
