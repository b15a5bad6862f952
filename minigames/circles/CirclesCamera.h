#pragma once
/// The ring camera of the picture rings, on the camera that shows the scene: it builds the rings
/// of a level (hidden until the picture is ready), captures the next frame it renders once armed
/// into its render texture, copies that frame to the screen, and then gives the picture to the
/// rings, turned to random angles.
#include <cstdint>
#include <memory>

#include "minigames/circles/LevelProcessorCircles.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class Camera;
class RectTransform;
class RenderTexture;
class Template;
namespace ui {
class RawImage;
}

class CirclesCamera : public Component {
public:
    /// The smallest random start angle, degrees.
    static constexpr float START_MIN_ANGLE = 30.0f;
    static constexpr const char* kCircleTemplate = "circles/circle";

    /// Raised once per capture, after the captured frame has been copied to the screen.
    Event<> OnGotScreenshotEvent;
    /// Receives the rings; its width sets their sizes.
    Ref<RectTransform> m_canvas;
    /// The whole picture behind the rings; its texture is the capture target.
    Ref<ui::RawImage> m_bg;
    /// The capture target (sized to the screen when a capture is armed).
    std::shared_ptr<RenderTexture> m_rt;

    /// Builds `count` rings (0: the level's count) under m_canvas, hidden and evenly shrinking from
    /// 0.9 of its width down to 0.3 of it; the centre ring is solved at once when the level says so.
    /// A count below 2 is refused (logged) and 2 rings are built: the rings' sizes and the
    /// progress both divide by the count less one.
    std::shared_ptr<LevelProcessorCircles::Circles> Setup(const CirclesSettings::CirclesLevel& level,
                                                          float customTimeout, uint8_t count);
    /// Arms the capture of the next frame this camera renders.
    void StartGetScreenshot();
    bool IsArmed() const { return !m_locker; }
    /// A flash, then EmployTexture.
    void StartPrepareCirclesImages();
    /// The picture shows behind the rings and in each ring; every ring but the centre one turns to
    /// a random angle of 30 to 330 degrees in 1 s; borders fade in over 3 s; the camera's object
    /// goes off.
    void EmployTexture();
    /// The picture off and every ring destroyed.
    void Clear();

    const std::shared_ptr<LevelProcessorCircles::Circles>& Circles() const { return m_fsCircles; }
    const CirclesSettings::CirclesLevel& Level() const { return m_settings; }

    /// "m_canvas", "m_bg" (refs), "m_rt" (render texture resource path).
    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPreRender(Camera& camera);
    void OnPostRender(Camera& camera);

    CirclesSettings::CirclesLevel m_settings;
    std::shared_ptr<Template> m_circlePrefab;
    std::shared_ptr<LevelProcessorCircles::Circles> m_fsCircles = std::make_shared<LevelProcessorCircles::Circles>();
    bool m_locker = true;
    bool m_capturing = false;
    Ref<Camera> m_cam;
};

}  // namespace tp
