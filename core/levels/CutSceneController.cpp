/*
 * Plays one story and then leaves for the main scene. CutSceneController loads and instantiates
 * the template named by the game manager, and a StoryLauncher on the story plays a single clip on
 * the skeleton below it. The skeleton's completion event ends the scene through the static
 * ReturnToMainScene. A missing template, a missing skeleton or a clip that SetAnimation refuses
 * takes that same exit.
 */
#include "core/levels/CutSceneController.h"

#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(CutSceneController);
TP_REGISTER_COMPONENT(StoryLauncher);

void CutSceneController::ReturnToMainScene() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        Log::Error("CUTSCENE CONTROLLER: no game manager to return to the main scene");
        return;
    }
    gm->LoadMainScene(GameManager::ePrevScene::CutScene);
}

void CutSceneController::Start() {
    GameManager* gm = GameManager::Instance();
    std::string name = gm ? gm->StoryCurrent : std::string();
    // An empty name skips the load, so a missing game manager and an unset story both end in the
    // error branch below; "intro" would load "stories/intro".
    asset = name.empty() ? nullptr : Resources::Load<Template>("stories/" + name);
    if (!asset) {
        Log::Error("CUTSCENE CONTROLLER: asset is null: " + name);
        ReturnToMainScene();
        return;
    }
    GameObject* go = World::Current()->Instantiate(*asset, nullptr);
    if (go) {
        go->GetTransform()->SetPosition({0.0f, 0.0f});
        go->GetTransform()->SetRotation(0.0f);
    }
    skeleton.Reset(go);
}

void CutSceneController::OnDestroy() {
    if (GameObject* go = skeleton.Get()) World::Current()->Destroy(go);
    skeleton.Reset();
    // The instance and this component's hold on the template go first, so that neither reference
    // from here keeps the story's resources in use during the unload.
    asset.reset();
    Resources::UnloadUnused();
}

void StoryLauncher::Fields(FieldReader& f) { f("clipName", clipName); }

void StoryLauncher::Start() {
    m_skeleton.Reset(GetGameObject()->GetComponentInChildren<SkeletonAnimation>(true));
    SkeletonAnimation* s = m_skeleton.Get();
    if (!s) {
        Log::Error("STORY LAUNCHER: no skeleton under " + GetGameObject()->Name() + "; back to the main scene");
        CutSceneController::ReturnToMainScene();
        return;
    }
    // Subscribed before the clip starts so that no completion is missed; the failure branch
    // removes it again, as it returns to the main scene itself.
    s->OnComplete.Add(this, &StoryLauncher::OnComplete);
    if (!s->SetAnimation(clipName, false)) {
        s->OnComplete.Remove(this, &StoryLauncher::OnComplete);
        CutSceneController::ReturnToMainScene();
    }
}

void StoryLauncher::OnDestroy() {
    if (SkeletonAnimation* s = m_skeleton.Get()) s->OnComplete.Remove(this, &StoryLauncher::OnComplete);
}

void StoryLauncher::OnComplete(const std::string&) {
    // Removed first, so a further completion of the skeleton cannot request the main scene twice.
    if (SkeletonAnimation* s = m_skeleton.Get()) s->OnComplete.Remove(this, &StoryLauncher::OnComplete);
    CutSceneController::ReturnToMainScene();
}

}  // namespace tp
