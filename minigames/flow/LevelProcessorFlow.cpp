/*
 * Carries a colour-flow stage from its prologue through the puzzle to its ending. The story
 * controller plays skeleton clips and reports the end of each phase through one event,
 * OnCompleteAnimationEvent. The processor subscribes a different handler before each phase and
 * removes it when it fires, so that single event moves the stage on step by step: "start" clip,
 * puzzle, sparks, one pass of "idle", the hero's move, "end" clip. Where the story, its skeleton
 * or the field is absent, that phase counts as over at once and the chain continues.
 */
#include "minigames/flow/LevelProcessorFlow.h"

#include "core/GameManager.h"
#include "core/levels/LevelUi.h"
#include "minigames/common/StageNumber.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(FlowStoryController);
TP_REGISTER_COMPONENT(LevelProcessorFlow);

namespace {
constexpr const char* kDefaultBackground = "flowbg/flow_bg_01";
}

// --- Story ---------------------------------------------------------------------------------------

void FlowStoryController::Fields(FieldReader& f) { f("cameraMain", cameraMain); }

void FlowStoryController::SetMainCamera(bool enabled) {
    if (Camera* cam = cameraMain.Get()) cam->SetEnabled(enabled);
}

void FlowStoryController::Report() {
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void FlowStoryController::StartProlog(GameObject* story) {
    if (story) skeletonBackground = story->GetComponentInChildren<SkeletonAnimation>(true);
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s) {
        // Without a story the level still goes on: the prologue is simply over.
        Log::Error("FLOW STORY: no story skeleton, the prologue is skipped");
        // Reports inside the call itself, so a caller has to subscribe before it calls
        // StartProlog.
        Report();
        return;
    }
    s->GetTransform()->SetParent(GetTransform(), false);
    s->GetTransform()->SetPosition({0.0f, 0.0f});
    // The main camera stays off while "start" plays; OnPrologClipComplete turns it on again.
    SetMainCamera(false);
    s->OnComplete.Add(this, &FlowStoryController::OnPrologClipComplete);
    s->SetAnimation("start", false);
}

void FlowStoryController::OnPrologClipComplete(const std::string& clip) {
    // The end of another clip is ignored and leaves the handler subscribed, still waiting for
    // "start".
    if (clip != "start") return;
    SkeletonAnimation* s = skeletonBackground.Get();
    if (s) {
        s->OnComplete.Remove(this, &FlowStoryController::OnPrologClipComplete);
        s->SetAnimation("idle", true);
    }
    // The camera comes back before the report, so whoever acts on the report already has it
    // enabled.
    SetMainCamera(true);
    Report();
}

// Both StartComplete and StartFinish come through here. The flag keeps the skeleton subscribed
// once; without it each event of the "end" clip would be passed on twice. Events of the "start"
// clip are not relayed, because nothing attaches the relay that early.
void FlowStoryController::AttachRelay() {
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s || m_relayAttached) return;
    s->OnEvent.Add(this, &FlowStoryController::OnSkeletonEvent);
    m_relayAttached = true;
}

void FlowStoryController::OnSkeletonEvent(const std::string& clip, const SkeletonEvent& e) {
    if (OnRisedEventAnimationEvent.HasSubscribers()) OnRisedEventAnimationEvent.Invoke(clip, e);
}

// Replaces the looping "idle" with a single pass, whose end closes this phase.
void FlowStoryController::StartComplete() {
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s) {
        Report();
        return;
    }
    AttachRelay();
    s->OnComplete.Add(this, &FlowStoryController::OnIdleClipComplete);
    s->SetAnimation("idle", false);
}

void FlowStoryController::OnIdleClipComplete(const std::string& clip) {
    if (clip != "idle") return;
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->OnComplete.Remove(this, &FlowStoryController::OnIdleClipComplete);
    Report();
}

void FlowStoryController::StartFinish() {
    SkeletonAnimation* s = skeletonBackground.Get();
    // Started ahead of the skeleton check, so the flash and the camera switch also happen without
    // a story. The report does not wait for them.
    StartCoroutine(DisableMainCameraLater());
    if (!s) {
        Report();
        return;
    }
    AttachRelay();
    s->OnComplete.Add(this, &FlowStoryController::OnEndClipComplete);
    s->SetAnimation("end", false);
}

Task FlowStoryController::DisableMainCameraLater() {
    co_await WaitForSeconds(_disableMainCameraWaitTime);
    LevelUi::ShowFlash();
    SetMainCamera(false);
}

void FlowStoryController::OnEndClipComplete(const std::string& clip) {
    if (clip != "end") return;
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->OnComplete.Remove(this, &FlowStoryController::OnEndClipComplete);
    Report();
}

// --- Processor -------------------------------------------------------------------------------------

void LevelProcessorFlow::Fields(FieldReader& f) {
    f("fishRoot", fishRoot);
    f("girlRoot", girlRoot);
    f("showFish", showFish);
}

void LevelProcessorFlow::Awake() {
    m_controller = FindObjectOfType<FlowFieldController>(true);
    m_stageController = GetComponent<FlowStoryController>();
    if (FlowStoryController* story = m_stageController.Get())
        story->OnRisedEventAnimationEvent.Add(this, &LevelProcessorFlow::OnStoryEvent);
}

// Covers a processor destroyed in mid-level, before OnFinishComplete has taken the subscription
// off.
void LevelProcessorFlow::OnDestroy() {
    if (FlowStoryController* story = m_stageController.Get())
        story->OnRisedEventAnimationEvent.Remove(this, &LevelProcessorFlow::OnStoryEvent);
    Resources::UnloadUnused();
}

void LevelProcessorFlow::OnStoryEvent(const std::string& clip, const SkeletonEvent& e) { OnRaisedEventAnimation(clip, e); }

void LevelProcessorFlow::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    std::string parameter = CurrentStageParameter();
    // Without a usable stage number the method stops here or just below, before anything is loaded
    // and before the prologue begins.
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR: Cant find flow data!");
        return;
    }
    std::optional<int> n = ParseWholeNumber(parameter);
    if (!n) {
        Log::Error("LEVEL PROCESSOR: Cant parse data! " + parameter);
        return;
    }
    GameManager* gm = GameManager::Instance();
    FlowSettings* settings = gm ? gm->FlowSettings() : nullptr;
    if (settings) {
        // Kept as a copy, since StartMainScene reads the tutorial flag from it later.
        m_currentSettings = settings->GetLevel(LevelEntryOf(*n));
    } else {
        Log::Error("LEVEL PROCESSOR: no flow settings, playing an empty level");
        m_currentSettings = FlowSettings::FlowLevel{};
    }
    if (Transform* girl = girlRoot.Get()) girl->GetGameObject()->SetActive(m_currentSettings.HeroAndGirl);
    if (Transform* hero = fishRoot.Get()) hero->GetGameObject()->SetActive(showFish);

    FlowFieldController* field = m_controller.Get();
    std::string sheetName = "FlowLevels/" + m_currentSettings.DataSheetName;
    std::shared_ptr<FlowDataSheet> sheet = m_currentSettings.DataSheetName.empty() ? nullptr : Resources::Load<FlowDataSheet>(sheetName);
    if (!sheet) Log::Error("LEVEL PROCESSOR: no grid definition " + sheetName);
    // A null sheet is handed over too: the field then has no cells and counts as complete, so the
    // stage runs on to its ending.
    if (field) field->DataSheet = sheet;

    std::shared_ptr<Template> story = Resources::Load<Template>("flowbg/" + m_currentSettings.BackgroundName);
    if (!story) story = Resources::Load<Template>(kDefaultBackground);
    GameObject* instance = story ? World::Current()->Instantiate(*story) : nullptr;

    FlowStoryController* storyController = m_stageController.Get();
    if (!storyController) {
        Log::Error("LEVEL PROCESSOR: " + GetGameObject()->Name() + " has no FlowStoryController, no prologue");
        CompleteProlog();
        return;
    }
    // Subscribed first, because StartProlog reports before returning when there is no skeleton.
    storyController->OnCompleteAnimationEvent.Add(this, &LevelProcessorFlow::OnPrologComplete);
    storyController->StartProlog(instance);
}

void LevelProcessorFlow::OnPrologComplete() {
    // Has to come off here: the later phases report through the same event and would otherwise
    // complete the prologue again.
    if (FlowStoryController* story = m_stageController.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorFlow::OnPrologComplete);
    CompleteProlog();
}

void LevelProcessorFlow::StartMainScene() {
    LevelUi::ShowFlash();
    if (FlowFieldController* field = m_controller.Get()) {
        // The field is built before the hero is placed, as the hero's position is taken from the
        // bottom-left cell.
        field->StartLevel(m_currentSettings.tutorial);
        field->SetupHero(fishRoot.Get());
    }
    StartCoroutine(CheckFreePass());
}

// Looks at the field about once a second instead of being told. A puzzle solved 2.3 seconds in is
// noticed at about 3, and one without colours passes at the first look. A field that no longer
// exists counts as solved.
Task LevelProcessorFlow::CheckFreePass() {
    while (true) {
        co_await WaitForSeconds(1.0);
        FlowFieldController* field = m_controller.Get();
        if (!field || field->IsFlowsComplete()) {
            // The sparks may outlast this processor; the Ref then yields null and the callback
            // does nothing.
            Ref<LevelProcessorFlow> self(this);
            if (field)
                field->ShowFx([self] {
                    if (LevelProcessorFlow* p = self.Get()) p->OnPathComplete();
                });
            else
                OnPathComplete();
            // Leaving the loop keeps the sparks and the ending from being started a second time.
            co_return;
        }
    }
}

void LevelProcessorFlow::OnPathComplete() {
    FlowStoryController* story = m_stageController.Get();
    if (!story) {
        OnStageComplete();
        return;
    }
    story->OnCompleteAnimationEvent.Add(this, &LevelProcessorFlow::OnStageComplete);
    story->StartComplete();
}

void LevelProcessorFlow::OnStageComplete() {
    Log::Info("Flow: On Complete Flow!");
    if (FlowStoryController* story = m_stageController.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorFlow::OnStageComplete);
    if (FlowFieldController* field = m_controller.Get()) field->StopTutorHand();
    BeginFinalAnimation();
    Transform* hero = fishRoot.Get();
    // With no visible hero there is no move to wait for, so the last clip starts directly.
    if (!showFish || !hero) {
        LastMove();
        return;
    }
    Ref<LevelProcessorFlow> self(this);
    // Four units are two cell spacings: under a centred 3 x 3 grid the hero goes from (-2, -4) to
    // (2, -4), below the bottom-right cell.
    Tweens::Move(hero, hero->Position() + Vec2{4.0f, 0.0f}, 1.0f).OnComplete([self] {
        if (LevelProcessorFlow* p = self.Get()) p->LastMove();
    });
}

void LevelProcessorFlow::LastMove() {
    FlowStoryController* story = m_stageController.Get();
    if (!story) {
        OnFinishComplete();
        return;
    }
    story->OnCompleteAnimationEvent.Add(this, &LevelProcessorFlow::OnFinishComplete);
    story->StartFinish();
}

void LevelProcessorFlow::OnFinishComplete() {
    if (FlowStoryController* story = m_stageController.Get()) {
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorFlow::OnFinishComplete);
        // From here on skeleton events no longer reach OnStoryEvent; the "end" clip was the last
        // whose events count.
        story->OnRisedEventAnimationEvent.Remove(this, &LevelProcessorFlow::OnStoryEvent);
    }
    CompleteStage();
}

}  // namespace tp
