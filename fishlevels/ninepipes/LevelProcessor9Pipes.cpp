/*
 * Runs a level in which the hero swims in along with the camera, waits for a pipe to be picked and
 * swims to it. Update drives the states Intro, WaitSelect, SwimToPipe and Finished, while
 * coroutines show the pipes, pass a question sign round them and hide the ones not picked. The two
 * sides meet in the pipes' own states and in state, time and target. Whatever starts a timed state
 * must also set time back to zero.
 */
#include "fishlevels/ninepipes/LevelProcessor9Pipes.h"

#include <cstdio>

#include "core/levels/LevelTutorialController9Pipes.h"
#include "core/utils/ArrayShuffle.h"
#include "fishlevels/ninepipes/PipeController9Pipes.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessor9Pipes);

namespace {
constexpr const char* kClipSwimming = "fish_swimming_tile";
constexpr const char* kClipSurprise = "fish_surprise_tile";

std::string RectText(Rect r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
    return buf;
}
}  // namespace

// Each string is the key a value is read under, so it has to match the stored data even if the
// member is renamed.
void LevelProcessor9Pipes::Fields(FieldReader& f) {
    f("Hero", Hero);
    f("p1", p1);
    f("p2", p2);
    f("camera", camera);
    f("tutorial", tutorial);
    f("rightGroup", rightGroup);
    f("moveXCurve", moveXCurve);
    f("moveYCurve", moveYCurve);
    f("pipes", pipes);
    f("fishMoveToPipeScale", fishMoveToPipeScale);
    f("startAppearingPipesDelay", startAppearingPipesDelay);
    f("appearingPipeDelay", appearingPipeDelay);
    f("timeToNextSign", timeToNextSign);
    f("timeToComplete", timeToComplete);
}

void LevelProcessor9Pipes::OnDestroy() {
    // Nothing was subscribed if Start never ran.
    if (!m_listening) return;
    for (const Ref<PipeController9Pipes>& p : pipes)
        if (PipeController9Pipes* pipe = p.Get()) pipe->OnPipeSelected.Remove(this, &LevelProcessor9Pipes::OnPipePicked);
}

// The order matters: the camera's position is saved first, because StartMainScene puts the camera
// back there, and the two route points are moved only after StartMainScene has used p1.
void LevelProcessor9Pipes::Start() {
    LevelProcessorBase::Start();
    Camera* cam = camera.Get();
    if (cam) initial_pos = cam->GetTransform()->Position();
    if (!m_listening) {
        for (const Ref<PipeController9Pipes>& p : pipes)
            if (PipeController9Pipes* pipe = p.Get()) pipe->OnPipeSelected.Add(this, &LevelProcessor9Pipes::OnPipePicked);
        m_listening = true;
    }
    if (cam) {
        Log::Info("Camera rect is " + RectText(cam->ViewportRect()));
        Log::Info("Camera Aspect is " + std::to_string(cam->Aspect()));
        Log::Info("Camera Size is " + std::to_string(cam->OrthographicSize()));
        // Half the view's height times the aspect is half its width, so the group lands on the
        // right edge of a view centred on x = 0, where the intro ends. With aspect 1.5 and size 5
        // that is x = 7.5. Its y is kept.
        if (Transform* group = rightGroup.Get())
            group->SetPosition({cam->Aspect() * cam->OrthographicSize(), group->Position().y});
    } else {
        Log::Error("LEVEL PROCESSOR 9 PIPES: no camera in the scene");
    }
    StartMainScene();
    // p1 has just served to measure hero_delta and now becomes the start of the camera's route.
    // With the camera at (10, 0) and p1 placed at (8, -1), the delta is (2, 1), so the intro
    // starts the hero from (10, 0) - (2, 1), where p1 used to be. Moving p1 earlier would make the
    // delta zero.
    if (Transform* a = p1.Get()) a->SetPosition(initial_pos);
    if (Transform* b = p2.Get()) b->SetPosition({0.0f, 0.0f});
    StartCoroutine(PipeShow());
}

void LevelProcessor9Pipes::StartMainScene() {
    state = State::Intro;
    time = 0.0f;
    Camera* cam = camera.Get();
    if (cam) cam->GetTransform()->SetPosition(initial_pos);
    Vec2 camPos = cam ? cam->GetTransform()->Position() : initial_pos;
    Vec2 start = p1 ? p1->Position() : Vec2{};
    hero_delta = camPos - start;
    if (SkeletonAnimation* hero = Hero.Get()) {
        hero->GetTransform()->SetPosition(start - hero_delta);
        hero->SetAnimation(kClipSwimming, true);
    }
    if (LevelTutorialController9Pipes* t = tutorial.Get()) {
        std::vector<Ref<Component>> list;
        // Empty slots are passed on as well, so positions in this list match those in pipes.
        for (const Ref<PipeController9Pipes>& p : pipes) list.emplace_back(p.Get());
        t->SetTutorialSettings(std::make_shared<LevelTutorialController9Pipes::Settings9Pipes>(IsTutorialActive(), std::move(list)));
    }
}

void LevelProcessor9Pipes::Update() {
    SkeletonAnimation* hero = Hero.Get();
    Transform* heroT = hero ? hero->GetTransform() : nullptr;
    Camera* cam = camera.Get();
    Vec2 a = p1 ? p1->Position() : Vec2{};
    Vec2 b = p2 ? p2->Position() : Vec2{};
    switch (state) {
        case State::Intro: {
            time += Time::DeltaTime();
            if (time < kDuration) {
                // Camera and hero follow the same point, hero_delta apart, so the hero keeps its
                // place on the screen.
                Vec2 point = Vec2::Lerp(a, b, Mathf::Clamp01(time / kDuration));
                if (cam) cam->GetTransform()->SetPosition(point);
                if (heroT) heroT->SetPosition(point - hero_delta);
                break;
            }
            state = State::WaitSelect;
            // The last step rarely lands exactly on the end, so both are set to it here.
            if (heroT) heroT->SetPosition(b - hero_delta);
            if (cam) cam->GetTransform()->SetPosition(b);
            if (hero) hero->SetAnimation(kClipSurprise, true);
            // Asked for only now, because OnPipePicked ignores a pick made before WaitSelect.
            if (auto* h = m_userHandler.Get()) h->SetWaitUser();
            break;
        }
        case State::SwimToPipe: {
            time += Time::DeltaTime();
            if (time < kDuration) {
                float k = time / kDuration;
                Vec2 s = b - hero_delta;
                // Separate curves for x and y bend the path, and clamping keeps the hero between
                // start and target. From (0, -1) to (4, 3) with fx = 0.5 and fy = 0.25 it is at
                // (2, 0).
                float fx = Mathf::Clamp01(moveXCurve.Evaluate(k));
                float fy = Mathf::Clamp01(moveYCurve.Evaluate(k));
                if (heroT) {
                    heroT->SetPosition({s.x + (target.x - s.x) * fx, s.y + (target.y - s.y) * fy});
                    // Goes evenly from 1 to fishMoveToPipeScale: with 0.4, the scale halfway is
                    // 0.7.
                    float scale = 1.0f + (fishMoveToPipeScale - 1.0f) * Mathf::Clamp01(k);
                    heroT->SetLocalScale({scale, scale});
                }
                break;
            }
            // Leaving SwimToPipe first keeps the next frame from completing the stage again.
            state = State::Finished;
            if (heroT) heroT->SetPosition(target);
            LoadPostStoryOrCompleteStage();
            break;
        }
        case State::WaitSelect:
        case State::Finished: break;
    }
}

bool LevelProcessor9Pipes::AnySelected() const {
    for (const Ref<PipeController9Pipes>& p : pipes)
        if (p && p->State() == PipeController9Pipes::PipeState::Select) return true;
    return false;
}

Task LevelProcessor9Pipes::PipeShow() {
    co_await WaitForSeconds(startAppearingPipesDelay);
    // Only the copy is shuffled; the sign below still goes by the order of pipes.
    std::vector<Ref<PipeController9Pipes>> order = pipes;
    ArrayShuffle::Shuffle(order);
    for (const Ref<PipeController9Pipes>& p : order) {
        PipeController9Pipes* pipe = p.Get();
        if (!pipe) continue;
        pipe->SetState(PipeController9Pipes::PipeState::Show);
        co_await WaitForSeconds(appearingPipeDelay);
    }
    if (LevelTutorialController9Pipes* t = tutorial.Get()) t->StartTutorial();
    // The sign goes round the pipes in their order; slots left empty in the scene take no turn.
    const size_t n = pipes.size();
    size_t q = 0;
    while (true) {
        // A picked pipe is noticed here after the current wait, and the sign stops going round.
        if (AnySelected()) co_return;
        size_t tried = 0;
        // Looks for the next filled slot, for at most one full round. If slots 0 and 1 are empty,
        // the first sign goes to pipe 2 and q moves on to 3. With an empty list tried < n fails at
        // once, so pipes[q] and the division by n are never reached.
        while (tried < n && !pipes[q].Get()) {
            q = (q + 1) % n;
            ++tried;
        }
        if (tried == n) co_return;  // no pipe at all
        pipes[q]->SetState(PipeController9Pipes::PipeState::Question);
        q = (q + 1) % n;
        co_await WaitForSeconds(timeToNextSign);
    }
}

// Accepts one pick, and only while waiting: it leaves WaitSelect itself, so picks during the intro
// or after the first are ignored.
void LevelProcessor9Pipes::OnPipePicked(PipeController9Pipes* pipe) {
    if (state != State::WaitSelect || !pipe) return;
    // Must come before HidePipes, which spares the pipe in the Select state.
    pipe->SetState(PipeController9Pipes::PipeState::Select);
    target = pipe->GetTransform()->Position();
    state = State::SwimToPipe;
    time = 0.0f;
    if (LevelTutorialController9Pipes* t = tutorial.Get()) t->Stop();
    StartCoroutine(HidePipes());
}

// Hides the rest one by one in random order while Update moves the hero. Skipped pipes cost no
// delay.
Task LevelProcessor9Pipes::HidePipes() {
    std::vector<Ref<PipeController9Pipes>> order = pipes;
    ArrayShuffle::Shuffle(order);
    for (const Ref<PipeController9Pipes>& p : order) {
        PipeController9Pipes* pipe = p.Get();
        if (!pipe || pipe->State() == PipeController9Pipes::PipeState::Select) continue;
        pipe->SetState(PipeController9Pipes::PipeState::Hide);
        co_await WaitForSeconds(appearingPipeDelay);
    }
}

// Sends the hero to an object directly, without selecting a pipe or hiding the others. Unlike a
// pick, it is accepted during the intro too and cuts it short. Once the hero is on its way a call
// is refused, so target and time do not change in mid-swim.
void LevelProcessor9Pipes::SwimToPipe(GameObject* pipe) {
    if (!pipe) return;
    if (state == State::SwimToPipe || state == State::Finished) {
        Log::Info("LEVEL PROCESSOR 9 PIPES: the hero is already on its way");
        return;
    }
    target = pipe->GetTransform()->Position();
    state = State::SwimToPipe;
    time = 0.0f;
    if (SkeletonAnimation* hero = Hero.Get()) hero->SetAnimation(kClipSwimming, true);
}

}  // namespace tp
