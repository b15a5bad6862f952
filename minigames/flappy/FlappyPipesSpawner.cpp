/*
 * Releases pipe pairs on a timer and moves them left across the view. Update adds frame time to
 * the container's TimeCurrent and calls SpawnPipe once TimeToSpawn is reached; SpawnPipe derives
 * the next interval and the pair's speed from PipeSpawned. A PipeMover past the left limit
 * deactivates its object, and that inactive state is what marks it as free for GetFreePipe. The
 * container is held by a plain pointer, so it must outlive the releases.
 */
#include "minigames/flappy/FlappyPipesSpawner.h"

#include <algorithm>
#include <sstream>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(PipeMover);
TP_REGISTER_COMPONENT(FlappyPipesSpawner);

namespace {
std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

// --- One pipe pair ----------------------------------------------------------------------------------

void PipeMover::Setup(float speed) {
    m_speed = speed;
    Log::Info("FLAPPY: pipe speed: " + Number(speed));
    m_isMoving = true;
}

void PipeMover::Update() {
    if (!m_isMoving) return;
    Transform* t = GetTransform();
    t->SetPosition(t->Position() + Vec2{-m_speed * Time::DeltaTime(), 0.0f});
    if (t->Position().x < kRetireX) GetGameObject()->SetActive(false);
}

// --- Spawner ----------------------------------------------------------------------------------------

void FlappyPipesSpawner::Fields(FieldReader& f) { f("pipesPrefab", pipesPrefab); }

void FlappyPipesSpawner::Start() {
    // Taken once at the start, so later camera changes do not move the release point.
    if (Camera* cam = Camera::Main()) m_rightStartPosition = cam->ViewportToWorldPoint({1.0f, 0.5f});
}

void FlappyPipesSpawner::StartGame(FlappyStateContainer* container) {
    m_stateContainer = container;
    m_gameStarted = true;
}

void FlappyPipesSpawner::Update() {
    if (!m_gameStarted || !m_stateContainer) return;
    m_stateContainer->TimeCurrent += Time::DeltaTime();
    if (m_stateContainer->TimeToSpawn <= m_stateContainer->TimeCurrent) SpawnPipe();
}

float FlappyPipesSpawner::GetRandomHeight() { return Random::Range(-3.0f, 3.0f); }

void FlappyPipesSpawner::SpawnPipe() {
    FlappyStateContainer& s = *m_stateContainer;
    s.TimeCurrent = 0.0f;
    // Counted before the step is derived, so the first release in flight already has step 1: 2.9 s
    // and speed 5.1.
    if (m_isFlying) ++s.PipeSpawned;
    const int step = s.PipeSpawned % 10;
    // With PipeSpawned at 17 the step is 7, giving 2.3 s here and speed 5.7 below.
    s.TimeToSpawn = std::max(FlappyStateContainer::TIME_TO_SPAWN_MAX - 0.1f * static_cast<float>(step), 1.0f);
    Log::Info("Flappy: time to spawn: " + Number(s.TimeToSpawn));
    PipeMover* pipe = GetFreePipe();
    // The timer was restarted above, so a failed release is tried again after a full interval, not
    // in the next frame.
    if (!pipe) return;
    pipe->GetTransform()->SetPosition({m_rightStartPosition.x + 1.0f, GetRandomHeight()});
    pipe->Setup(5.0f + 0.1f * static_cast<float>(step));
    if (OnSpawnPipeEvent.HasSubscribers()) OnSpawnPipeEvent.Invoke(0.1f * static_cast<float>(step));
}

PipeMover* FlappyPipesSpawner::GetFreePipe() {
    for (const Ref<PipeMover>& ref : m_pipes)
        if (PipeMover* p = ref.Get(); p && !p->GetGameObject()->ActiveSelf()) {
            p->GetGameObject()->SetActive(true);
            return p;
        }
    if (!pipesPrefab) {
        Log::Error("FLAPPY: no pipe template");
        return nullptr;
    }
    GameObject* go = World::Current()->Instantiate(*pipesPrefab, GetTransform());
    PipeMover* pipe = go ? go->GetComponent<PipeMover>() : nullptr;
    if (!pipe) {
        Log::Error("FLAPPY: the pipe template has no PipeMover: " + pipesPrefab->Path());
        if (go) Destroy(go);
        return nullptr;
    }
    m_pipes.emplace_back(pipe);
    return pipe;
}

void FlappyPipesSpawner::StopPipes() {
    m_gameStarted = false;
    // After a restart, releases do not count again until StartFly is called.
    m_isFlying = false;
    for (const Ref<PipeMover>& ref : m_pipes)
        if (PipeMover* p = ref.Get()) p->Stop();
}

void FlappyPipesSpawner::Restart() {
    // Pairs keep the speed they were released with; a retired one gets a new speed from Setup when
    // it is reused.
    for (const Ref<PipeMover>& ref : m_pipes)
        if (PipeMover* p = ref.Get()) p->Move();
}

}  // namespace tp
