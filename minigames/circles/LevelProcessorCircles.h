#pragma once
/// The picture rings: the running scene is frozen into a picture, cut into concentric rings turned
/// by random angles, and the player turns every ring back until the picture is whole. The
/// processor reads its level, plays its story, has the ring camera build the rings, waits the
/// level's time-out, has the camera capture the scene, shows the rings and the panel, polls the
/// rings every 0.5 s and wins the stage once all are upright. It never fails a stage.
///
/// It runs over a fish level (the level flow starts the fish level's own processor as a backdrop
/// without input) and is the base of the picture rings over a pipe maze.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/levels/LevelProcessorWithParameters.h"
#include "minigames/circles/Circle.h"
#include "minigames/circles/CirclesSettings.h"
#include "platform/Coroutine.h"

namespace tp {

class CirclesCamera;
class CirclesStoryController;
class LevelStoryController;
class UIPanelLevelCircles;
class GameObject;
struct SkeletonEvent;

class LevelProcessorCircles : public LevelProcessorWithParameters {
public:
    using LevelProcessorBase::StartLevel;

    /// The rings of a level, outermost first; the last one is the centre ring. Made by the ring
    /// camera and shared with the processor and the tutorial hand.
    class Circles : public std::vector<Ref<Circle>> {
    public:
        /// The first ring in list order that is not solved, or null.
        Circle* GetNotCompletedCircle() const;
    };

    Ref<CirclesCamera> m_circleCamera;
    Ref<UIPanelLevelCircles> m_uiPanel;
    /// Seconds before the picture is taken; 0 means the level's own time-out.
    float m_CustomTimeout = 0.0f;
    /// Rings besides the centre one.
    uint8_t numberOfCirclesWithoutCenter = 3;

    /// "m_circleCamera", "m_uiPanel" (refs), "m_CustomTimeout", "numberOfCirclesWithoutCenter".
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    /// The switches, a log line, then the settings, the story, the rings and the time-out.
    void StartLevel(LevelSettings* ls) override;
    /// Starts the poll of the rings.
    void StartMainScene() override;
    /// Every ring off and the camera's rings gone.
    void Clear() override;

    const CirclesSettings::CirclesLevel& CurrentSettings() const { return m_currentSettings; }
    const std::shared_ptr<Circles>& GetCircles() const { return m_circles; }
    /// The level's entry was read and the level goes on.
    bool LevelRead() const { return m_levelRead; }
    /// Seconds waited before the capture.
    float CaptureDelay() const;
    /// Enable: true; Disable: false; Auto: the level entry's `isTutorial`.
    bool IsTutorialActive() const override;

protected:
    void AnimateProlog(bool) override {}
    void OnEnding(bool) override {}
    /// LoadSettings, StartStory, SetupCamera, StartWaitCircles; nothing after a settings error.
    virtual void StartLevelProcessor();
    /// False (logged) when the stage parameter names no level.
    virtual bool LoadSettings();
    virtual void StartStory();
    virtual void SetupCamera();
    virtual void StartWaitCircles();
    /// The level's background, or null after a logged failure.
    virtual GameObject* LoadBackGround(const CirclesSettings::CirclesLevel& level);
    /// The progress result, then the win on the next frame.
    virtual void CompleteCircles();

    void OnCompleteProlog();
    void OnStoryEvent(const std::string& clip, const SkeletonEvent& e);
    /// The poll: every 0.5 s the share of solved rings goes to the panel; once all are solved the
    /// centre ring's border fades, 1 s later CompleteCircles.
    Task CheckComplete();
    Task WaitAndGetScreenshot();
    /// The capture is in: the rings get the picture at the end of the frame.
    virtual void OnGotScreenshot();
    Task WaitAndShow();

    Ref<CirclesStoryController> m_story;
    Ref<LevelStoryController> storyController;
    CirclesSettings::CirclesLevel m_currentSettings;
    std::shared_ptr<Circles> m_circles = std::make_shared<Circles>();
    bool m_levelRead = false;

private:
    Task WaitCircles();
    Task WaitFireworkAndWin();
};

}  // namespace tp
