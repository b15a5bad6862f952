/*
 * Drives a level's moving scenery: a list of pipes built up front and a strip of walls. Setup
 * fills m_pipes and shows its first entry, StartGame releases it, and from then on Update scrolls
 * the active entries and calls SpawnPipe when the newest has travelled far enough. m_iter is the
 * index of the newest release; the current, next and last handles follow from it. Setup appends to
 * m_pipes without emptying it, so Clear belongs between two runs. The walls share no state with
 * the pipes.
 */
#include "minigames/pixelflappy/PixelFlappyPipesSpawner.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {

TP_REGISTER_COMPONENT(PixelFlappyPipe);
TP_REGISTER_COMPONENT(PixelFlappyPipesSpawner);
TP_REGISTER_COMPONENT(WallsMover);

namespace {
constexpr int kEndlessPipes = 5;
}

// --- A pipe -----------------------------------------------------------------------------------------

void PixelFlappyPipe::Fields(FieldReader& f) {
    f("_upBorder", _upBorder);
    f("_downBorder", _downBorder);
    f("_middlePoint", _middlePoint);
}

// Borders at y 1 and y 3 put the point at y 2. With a reference missing it stays where it is.
void PixelFlappyPipe::CalculateMiddlePoint() {
    Transform* up = _upBorder.Get();
    Transform* down = _downBorder.Get();
    Transform* middle = _middlePoint.Get();
    if (!up || !down || !middle) return;
    middle->SetPosition(Vec2::Lerp(up->Position(), down->Position(), 0.5f));
}

// --- Spawner ----------------------------------------------------------------------------------------

void PixelFlappyPipesSpawner::Fields(FieldReader& f) {
    f("DISTANCE_MAX", DISTANCE_MAX);
    f("pipePrefabs", pipePrefabs);
    f("finish", finish);
    f("rightPosition", rightPosition);
    f("leftPosition", leftPosition);
}

Vec2 PixelFlappyPipesSpawner::SpawnPoint() const {
    Transform* r = rightPosition.Get();
    return r ? r->Position() : GetTransform()->Position();
}

// A pipesCount of 0 selects the endless mode. The spacing is worked out afresh, which also undoes
// the halving that SpawnPipe applies near the end of a finite run.
void PixelFlappyPipesSpawner::Setup(float speed, float distance, int pipesCount) {
    m_pipesCountMax = pipesCount;
    m_speed = speed;
    m_distance = DISTANCE_MAX * distance;
    m_countless = pipesCount == 0;
    SpawnPipes();
}

void PixelFlappyPipesSpawner::SpawnPipes() {
    int count = m_countless ? kEndlessPipes : m_pipesCountMax;
    for (int i = 0; i < count; ++i)
        if (PixelFlappyPipe* p = CreatePipe()) m_pipes.emplace_back(p);
    PixelFlappyPipe* line = finish.Get();
    if (!m_countless && line) {
        // The finish line must be the last entry: SpawnPipe counts back from the end of the list
        // to shorten the final gap.
        line->GetTransform()->SetPosition(SpawnPoint());
        m_pipes.emplace_back(line);
    }
    if (line) line->GetGameObject()->SetActive(false);
    if (!m_pipes.empty())
        if (PixelFlappyPipe* first = m_pipes.front().Get()) first->GetGameObject()->SetActive(true);
}

PixelFlappyPipe* PixelFlappyPipesSpawner::CreatePipe() {
    if (pipePrefabs.empty()) {
        Log::Error("PIXEL FLAPPY PIPES: no pipe templates");
        return nullptr;
    }
    const auto& tmpl = pipePrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(pipePrefabs.size())))];
    if (!tmpl) return nullptr;
    GameObject* go = World::Current()->Instantiate(*tmpl, GetTransform());
    PixelFlappyPipe* pipe = go ? go->GetComponent<PixelFlappyPipe>() : nullptr;
    if (!pipe) {
        Log::Error("PIXEL FLAPPY PIPES: the template has no PixelFlappyPipe: " + tmpl->Path());
        if (go) Destroy(go);
        return nullptr;
    }
    go->GetTransform()->SetPosition(SpawnPoint());
    pipe->CalculateMiddlePoint();
    go->SetActive(false);
    return pipe;
}

void PixelFlappyPipesSpawner::StartGame() {
    m_moving = true;
    m_iter = -1;
    SpawnPipe();
}

void PixelFlappyPipesSpawner::SpawnPipe() {
    const int count = static_cast<int>(m_pipes.size());
    if (count == 0) return;
    ++m_iter;
    if (m_countless) {
        // The index wraps, so entry 0 follows entry 4 of 5. A reused pipe lies where its last trip
        // left it and has to be put back; the pipes of a finite run have waited at the spawn point
        // since CreatePipe.
        m_iter %= count;
        m_lastPipe = m_pipes[static_cast<size_t>(m_iter)];
        if (PixelFlappyPipe* p = m_lastPipe.Get()) {
            p->GetTransform()->SetPosition(SpawnPoint());
            p->GetGameObject()->SetActive(true);
        }
        m_nextPipe = (m_iter + 1) % count;
    } else {
        // With 3 pipes and the finish line, count is 4: the release with m_iter 2 halves the
        // spacing, the one with m_iter 3 shows the line, and a later call ends here.
        if (m_iter >= count) return;
        m_nextPipe = m_iter + 1;
        m_lastPipe = m_pipes[static_cast<size_t>(m_iter)];
        if (PixelFlappyPipe* p = m_lastPipe.Get()) p->GetGameObject()->SetActive(true);
        // The last real pipe: the finish line follows half a spacing after it.
        if (m_iter == count - 2) m_distance /= 2.0f;
    }
    _currentPipe = m_pipes[static_cast<size_t>(m_iter)];
    _nextPipe = m_nextPipe < count ? m_pipes[static_cast<size_t>(m_nextPipe)] : Ref<PixelFlappyPipe>();
    // Raised last, so that listeners read the new current and next pipe and a DistanceBetween that
    // is already halved before the finish line.
    if (OnPipeSpawned.HasSubscribers()) OnPipeSpawned.Invoke();
}

void PixelFlappyPipesSpawner::Update() {
    if (!m_moving || !m_lastPipe) return;
    const float step = m_speed * Time::DeltaTime();
    Transform* left = leftPosition.Get();
    for (const Ref<PixelFlappyPipe>& ref : m_pipes) {
        PixelFlappyPipe* p = ref.Get();
        // Waiting pipes are inactive and must not drift, or they would not start from the spawn
        // point.
        if (!p || !p->GetGameObject()->ActiveSelf()) continue;
        Transform* t = p->GetTransform();
        t->SetPosition(t->Position() + Vec2{-step, 0.0f});
        if (left && t->Position().x < left->Position().x) p->GetGameObject()->SetActive(false);
    }
    // After the last entry of a finite run nothing is left to release. The list is not empty here,
    // because m_lastPipe comes from it and Clear resets both.
    if (!m_countless && m_lastPipe == m_pipes.back()) return;
    PixelFlappyPipe* last = m_lastPipe.Get();
    // With the spawn point at x 5 and a spacing of 2, the next release comes in the first frame
    // that finds the newest pipe left of x 3.
    if (last && SpawnPoint().x - last->GetTransform()->Position().x > m_distance) SpawnPipe();
}

void PixelFlappyPipesSpawner::StopGame() { m_moving = false; }

void PixelFlappyPipesSpawner::Pause() { m_moving = false; }

void PixelFlappyPipesSpawner::Clear() {
    m_moving = false;
    m_lastPipe.Reset();
    _currentPipe.Reset();
    _nextPipe.Reset();
    PixelFlappyPipe* line = finish.Get();
    for (const Ref<PixelFlappyPipe>& ref : m_pipes)
        if (PixelFlappyPipe* p = ref.Get(); p && p != line) Destroy(p->GetGameObject());
    m_pipes.clear();
}

// --- Walls ------------------------------------------------------------------------------------------

void WallsMover::Fields(FieldReader& f) { f("walls", walls); }

void WallsMover::Start() {
    SetWidth();
    SetStartPositions();
}

// Only the first segment is measured; the others are placed as if equally wide.
void WallsMover::SetWidth() {
    if (walls.empty() || !walls.front()) return;
    if (SpriteRenderer* s = walls.front()->GetGameObject()->GetComponent<SpriteRenderer>()) {
        m_width = s->LocalBounds().width;
        m_leftBorder = -m_width;
    }
}

void WallsMover::SetStartPositions() {
    for (size_t i = 0; i < walls.size(); ++i)
        if (Transform* t = walls[i].Get()) t->SetLocalPosition({m_width * static_cast<float>(i), 0.0f});
}

void WallsMover::Setup(float speed) {
    m_speed = speed;
    m_moving = true;
}

void WallsMover::Update() {
    if (m_moving) MoveWalls();
}

void WallsMover::MoveWalls() {
    const float step = m_speed * Time::DeltaTime();
    for (const Ref<Transform>& ref : walls) {
        Transform* t = ref.Get();
        if (!t) continue;
        Vec2 p = t->LocalPosition();
        p.x -= step;
        // With a width of 4, a segment at -4.1 goes to 3.9, one width right of its neighbour at
        // -0.1. Adding to the position keeps the overshoot, so two segments stay exactly one width
        // apart.
        if (p.x < m_leftBorder) p.x += 2.0f * m_width;
        t->SetLocalPosition(p);
    }
}

void WallsMover::Clear() { SetStartPositions(); }

}  // namespace tp
