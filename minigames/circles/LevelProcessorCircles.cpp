/*
 * Drives a ring stage as a chain of events and coroutines. Starting reads the level entry, then
 * sets off the story, the ring building and the capture time-out, so the prologue's end and the
 * capture may come in either order. The capture runs from WaitCircles through the camera's
 * screenshot event to WaitAndShow; the win runs separately from StartMainScene, which starts the
 * poll. Both work on m_circles, the list shared with the camera and the panel. Completion and
 * capture handlers are added just before the call that leads to them and removed when they fire;
 * OnDestroy takes off the rest.
 */
#include "minigames/circles/LevelProcessorCircles.h"


#include <limits>
#include "core/GameManager.h"
#include "core/LevelParameters.h"
#include "core/levels/LevelStoryController.h"
#include "core/levels/LevelUi.h"
#include "minigames/circles/CirclesCamera.h"
#include "minigames/circles/CirclesStoryController.h"
#include "minigames/circles/UIPanelLevelCircles.h"
#include "minigames/common/StageNumber.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorCircles);

Circle* LevelProcessorCircles::Circles::GetNotCompletedCircle() const {
    for (const Ref<Circle>& c : *this)
        if (Circle* ring = c.Get(); ring && !ring->IsComplete()) return ring;
    return nullptr;
}

void LevelProcessorCircles::Fields(FieldReader& f) {
    f("m_circleCamera", m_circleCamera);
    f("m_uiPanel", m_uiPanel);
    f("m_CustomTimeout", m_CustomTimeout);
    ReadByteField(f, "numberOfCirclesWithoutCenter", numberOfCirclesWithoutCenter);
}

void LevelProcessorCircles::Awake() {
    m_story = GetComponent<CirclesStoryController>();
    storyController = GetComponent<LevelStoryController>();
    if (CirclesStoryController* story = m_story.Get())
        story->OnRisedEventAnimationEvent.Add(this, &LevelProcessorCircles::OnStoryEvent);
}

void LevelProcessorCircles::OnDestroy() {
    if (CirclesStoryController* story = m_story.Get()) {
        story->OnRisedEventAnimationEvent.Remove(this, &LevelProcessorCircles::OnStoryEvent);
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCircles::OnCompleteProlog);
    }
    if (LevelStoryController* plain = storyController.Get())
        plain->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCircles::OnCompleteProlog);
    if (CirclesCamera* cam = m_circleCamera.Get()) cam->OnGotScreenshotEvent.Remove(this, &LevelProcessorCircles::OnGotScreenshot);
}

void LevelProcessorCircles::OnStoryEvent(const std::string& clip, const SkeletonEvent& e) { OnRaisedEventAnimation(clip, e); }

// The chapter list's choice comes before the level entry's: Enable gives true even for an entry
// whose isTutorial is false. Without a game manager or level info the state counts as Auto and the
// entry decides.
bool LevelProcessorCircles::IsTutorialActive() const {
    GameManager* gm = GameManager::Instance();
    LevelTutorialActiveState state =
        gm && gm->CurrentLevelInfo ? gm->CurrentLevelInfo->Tutorial() : LevelTutorialActiveState::Auto;
    if (state == LevelTutorialActiveState::Enable) return true;
    if (state == LevelTutorialActiveState::Disable) return false;
    return m_currentSettings.isTutorial;
}

void LevelProcessorCircles::StartLevel(LevelSettings* ls) {
    LevelProcessorWithParameters::StartLevel(ls);
    Log::Info("LEVEL PROCESSOR CIRCLES: Start Level!");
    StartLevelProcessor();
}

void LevelProcessorCircles::StartLevelProcessor() {
    if (!LoadSettings()) return;
    // The prologue can end inside this call, before SetupCamera has made the rings, so what
    // listens to its end must not expect the new list yet. CheckComplete is no exception to worry
    // about: it reads m_circles only after its first 0.5 s wait.
    StartStory();
    SetupCamera();
    StartWaitCircles();
}

bool LevelProcessorCircles::LoadSettings() {
    // Cleared first, so that a restart with a bad parameter does not keep the true of the level
    // before.
    m_levelRead = false;
    std::string parameter = CurrentStageParameter();
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR CIRCLES: Cant find circles data!");
        return false;
    }
    // The level number is the first part that is not a switch, so "Prolog" and "End" may stand beside it.
    std::vector<std::string> values = LevelParameters::Values(parameter);
    // When every part is a switch, as in "End=false", there is no value to quote, so the error
    // shows the whole parameter.
    std::string tried = values.empty() ? parameter : values.front();
    std::optional<int> n = values.empty() ? std::nullopt : ParseWholeNumber(tried);
    if (!n) {
        Log::Error("LEVEL PROCESSOR CIRCLES: Cant parse data! " + tried);
        return false;
    }
    GameManager* gm = GameManager::Instance();
    CirclesSettings* settings = gm ? gm->CirclesSettings() : nullptr;
    if (settings) {
        // Level numbers count from 1 and entries from 0: parameter "7" asks for entry 6.
        m_currentSettings = settings->GetLevel(LevelEntryOf(*n));
    } else {
        Log::Error("LEVEL PROCESSOR CIRCLES: no circles settings, playing a level of the defaults");
        m_currentSettings = CirclesSettings::CirclesLevel{};
    }
    m_levelRead = true;
    return true;
}

GameObject* LevelProcessorCircles::LoadBackGround(const CirclesSettings::CirclesLevel& level) {
    if (!level.backgroundSkeleton) {
        Log::Warning("LEVEL PROCESSOR CIRCLES: the level has no background template");
        return nullptr;
    }
    GameObject* go = World::Current()->Instantiate(*level.backgroundSkeleton);
    if (!go) {
        Log::Error("LEVEL PROCESSOR CIRCLES: Background can't instantiate!");
        return nullptr;
    }
    if (!go->GetComponentInChildren<SkeletonAnimation>(true)) {
        Log::Error("LEVEL PROCESSOR CIRCLES: the background " + go->Name() + " has no skeleton animation component");
        return nullptr;
    }
    return go;
}

void LevelProcessorCircles::StartStory() {
    GameObject* background = LoadBackGround(m_currentSettings);
    if (CirclesStoryController* story = m_story.Get()) {
        // Subscribed before StartProlog, because without a usable background the controller
        // reports the end within that call; a handler added afterwards would miss it and the
        // prologue would never complete.
        story->OnCompleteAnimationEvent.Add(this, &LevelProcessorCircles::OnCompleteProlog);
        story->StartProlog(background);
    } else if (LevelStoryController* plain = storyController.Get()) {
        plain->OnCompleteAnimationEvent.Add(this, &LevelProcessorCircles::OnCompleteProlog);
        plain->StartProlog(nullptr);
    } else {
        OnCompleteProlog();
    }
}

// One handler serves both kinds of story. It comes off before CompleteProlog because the ring
// story's event also reports the finale, which must not count as a second prologue.
void LevelProcessorCircles::OnCompleteProlog() {
    if (CirclesStoryController* story = m_story.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCircles::OnCompleteProlog);
    if (LevelStoryController* plain = storyController.Get())
        plain->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCircles::OnCompleteProlog);
    CompleteProlog();
}

void LevelProcessorCircles::SetupCamera() {
    CirclesCamera* cam = m_circleCamera.Get();
    if (!cam) {
        Log::Error("LEVEL PROCESSOR CIRCLES: " + GetGameObject()->Name() + " has no ring camera");
        return;
    }
    // A byte, as the data has it: 255 rings besides the centre wrap to 0, the level's own count.
    auto count = static_cast<uint8_t>(numberOfCirclesWithoutCenter + 1);
    // With the default of 3 the count passed is 4. The returned list replaces the former one, so
    // take the rings from m_circles afresh after each start.
    m_circles = cam->Setup(m_currentSettings, m_CustomTimeout, count);
}

float LevelProcessorCircles::CaptureDelay() const {
    // Only exactly 0 hands over to the level: 0 with a level time-out of 2.5 gives 2.5, while 0.5
    // gives 0.5.
    return m_CustomTimeout != 0.0f ? m_CustomTimeout : m_currentSettings.timeout;
}

void LevelProcessorCircles::StartWaitCircles() { StartCoroutine(WaitCircles()); }

void LevelProcessorCircles::StartMainScene() { StartCoroutine(CheckComplete()); }

Task LevelProcessorCircles::WaitCircles() {
    co_await WaitForSeconds(CaptureDelay());
    StartCoroutine(WaitAndGetScreenshot());
}

Task LevelProcessorCircles::WaitAndGetScreenshot() {
    co_await WaitForEndOfFrame();
    // Looked up after the wait, since the camera may have gone in the meantime. The handler is
    // added before the capture is requested, so the event cannot slip past it.
    CirclesCamera* cam = m_circleCamera.Get();
    if (!cam) co_return;
    cam->OnGotScreenshotEvent.Add(this, &LevelProcessorCircles::OnGotScreenshot);
    cam->StartGetScreenshot();
}

void LevelProcessorCircles::OnGotScreenshot() {
    // Taken off at once, so a later capture by the same camera does not start a second showing.
    if (CirclesCamera* cam = m_circleCamera.Get()) cam->OnGotScreenshotEvent.Remove(this, &LevelProcessorCircles::OnGotScreenshot);
    StartCoroutine(WaitAndShow());
}

Task LevelProcessorCircles::WaitAndShow() {
    co_await WaitForEndOfFrame();
    // The rings are given their picture before the panel is shown with them.
    if (CirclesCamera* cam = m_circleCamera.Get()) cam->StartPrepareCirclesImages();
    if (UIPanelLevelCircles* panel = m_uiPanel.Get()) panel->Show(IsTutorialActive(), m_circles);
}

Task LevelProcessorCircles::CheckComplete() {
    while (true) {
        co_await WaitForSeconds(0.5);
        // The centre ring is solved from the start, so one ring is taken off both counts below.
        // With 4 rings, 1 solved gives 0, 2 give 1/3, 3 give 2/3 and 4 give 1. An empty reference
        // counts towards n but not k.
        size_t n = m_circles ? m_circles->size() : 0;
        size_t k = 0;
        for (size_t i = 0; i < n; ++i)
            if (Circle* ring = (*m_circles)[i].Get(); ring && ring->IsComplete()) ++k;
        // The camera builds at least two rings; the guard only keeps an empty list from dividing by zero.
        float progress = n >= 2 ? (static_cast<float>(k) - 1.0f) / (static_cast<float>(n) - 1.0f) : (k == n ? 1.0f : 0.0f);
        // Sent before the test for the end, so the panel gets the full value ahead of the closing
        // second.
        if (UIPanelLevelCircles* panel = m_uiPanel.Get()) panel->SetProgress(progress);
        if (k < n) continue;
        if (n > 0)
            if (Circle* centre = m_circles->back().Get()) centre->HideBorder();
        co_await WaitForSeconds(1.0);
        CompleteCircles();
        co_return;
    }
}

void LevelProcessorCircles::CompleteCircles() {
    ProgressBarAction(true);
    StartCoroutine(WaitFireworkAndWin());
}

Task LevelProcessorCircles::WaitFireworkAndWin() {
    // The win waits one frame after the progress result; the flash, the hiding of the panel and
    // CompleteStage then share a frame.
    co_await NextFrame();
    LevelUi::ShowFlash();
    if (UIPanelLevelCircles* panel = m_uiPanel.Get()) panel->Hide();
    HideProgressBar();
    CompleteStage();
}

void LevelProcessorCircles::Clear() {
    // The rings are switched off through the list before the camera is told to drop them.
    if (m_circles)
        for (const Ref<Circle>& c : *m_circles)
            if (Circle* ring = c.Get()) ring->GetGameObject()->SetActive(false);
    if (CirclesCamera* cam = m_circleCamera.Get()) cam->Clear();
}

}  // namespace tp
