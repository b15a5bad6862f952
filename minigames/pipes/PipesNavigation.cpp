/*
 * Steers a fish along a list of cells one target at a time: whenever no movement is under way, the
 * next cell is examined, and the fish either heads for it or waits with its index unchanged. The
 * per-frame update moves towards the current target and, on arrival, asks for the next one, so a
 * wait ends only through a renewed look from outside. At a corner piece the leader gets an extra
 * target beyond the centre before the next cell is examined. The follower shares the path logic
 * but replaces the movement, holding still while the other fish is near.
 */
#include "minigames/pipes/PipesNavigation.h"

#include <algorithm>

#include "minigames/pipes/PipesMazeController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace tp {

namespace {
constexpr const char* kHeroSwim = "fish_swimming_tile";
constexpr const char* kHeroWait = "fish_surprise_tile";
constexpr const char* kGirlSwim = "girl_fish_swiming";
constexpr const char* kGirlWait = "girl_fish_idle";

// A difference of 0 counts as positive.
bool Positive(float v) { return v >= 0.0f; }
}  // namespace

void PipesNavigation::Setup(Transform* fish, std::vector<Ref<PipeCell>> path) {
    m_fish = fish;
    m_skeleton = fish ? fish->GetGameObject()->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
    m_path = std::move(path);
    m_iter = -1;
    // The bonus is added to the present speed, and short corridors are clamped to no bonus: 11
    // cells give 6 + (11 - 6) / 5 = 7, while 5 cells stay at 6.
    m_speed += std::max(0.0f, (static_cast<float>(m_path.size()) - m_basePathLength) / m_speedPathMod);
    // This must come before Start, because choosing the first target compares the fish's position
    // with the cell's to decide its facing.
    if (fish) fish->SetPosition(GetPreStartPosition());
    Start();
}

Vec2 PipesNavigation::GetStartPosition() const {
    if (m_path.empty() || !m_path.front()) return {};
    return m_path.front()->GetTransform()->Position();
}

Vec2 PipesNavigation::GetPreStartPosition() const { return GetStartPosition() - Vec2{4.0f, 0.0f}; }

void PipesNavigation::Start() {
    // Runs while m_active is still false, so even an empty path ends in waiting instead of
    // reporting completion.
    GetNextPoint();
    m_active = true;
}

void PipesNavigation::SetClip(const char* clip) {
    // Asking for the clip already playing does nothing, so repeated looks at a closed cell do not
    // set it anew.
    if (SkeletonAnimation* s = m_skeleton.Get(); s && s->CurrentClipName() != clip) s->SetAnimation(clip, true);
}

void PipesNavigation::SetAnimationIdle() { SetClip(kHeroWait); }
void PipesNavigation::SetAnimationSwim() { SetClip(kHeroSwim); }
void PipesNavigationGirl::SetAnimationIdle() { SetClip(kGirlWait); }
void PipesNavigationGirl::SetAnimationSwim() { SetClip(kGirlSwim); }

void PipesNavigation::GetNextPoint() {
    bool nextExists = m_iter + 1 < static_cast<int>(m_path.size());
    // An inactive navigator also takes this branch, so a call after completion falls to the idle
    // clip and does not raise the event again.
    if (!m_active || nextExists) {
        m_next.Reset();
        PipeCell* next = nextExists ? m_path[static_cast<size_t>(m_iter + 1)].Get() : nullptr;
        if (next && next->State == PipeCell::ePipeCellState::Correct)
            GetNextSuccess();
        else
            SetAnimationIdle();
        return;
    }
    m_active = false;
    if (OnCompletePathEvent.HasSubscribers()) OnCompletePathEvent.Invoke();
}

void PipesNavigation::GetNextSuccess() {
    // The caller has checked that this index lies inside the path. It advances when the fish sets
    // off for a cell, not when it gets there.
    ++m_iter;
    m_pipeCurrent = m_path[static_cast<size_t>(m_iter)];
    PipeCell* cell = m_pipeCurrent.Get();
    m_next = cell ? cell->GetTransform() : nullptr;
    if (cell) m_nextPosition = cell->GetTransform()->Position();
    SetAnimationSwim();
    FlipFish();
}

void PipesNavigation::FlipFish() {
    Transform* fish = Fish();
    Transform* next = m_next.Get();
    if (!fish || !next) return;
    Vec2 s = fish->LocalScale();
    float dx = next->Position().x - fish->Position().x;
    // With dx at 0, as on a vertical leg, the facing is kept. A scale of (0.5, 0.5) with the next
    // cell to the left becomes (-0.5, 0.5).
    if ((s.x > 0.0f && dx < 0.0f) || (s.x <= 0.0f && dx > 0.0f)) fish->SetLocalScale({-s.x, s.y});
}

void PipesNavigation::TurnFish(Transform* fish, Vec2 target) {
    if (!fish) return;
    Vec2 s = fish->LocalScale();
    Vec2 facing = s.x >= 0.0f ? fish->Right() : -fish->Right();
    if (Vec2::Dot(target - fish->Position(), facing) < 0.0f) fish->SetLocalScale({-s.x, s.y});
}

void PipesNavigation::GetCornerEdge() {
    m_reachingCornerEdge = true;
    if (PipeCell* cell = m_pipeCurrent.Get(); cell && cell->Pipe)
        m_nextPosition = m_nextPosition + PipesMazeController::ConvertPipeDirectionToWorldAxes(cell->Pipe->exitDirection);
    SetAnimationSwim();
    TurnFish(Fish(), m_nextPosition);
}

void PipesNavigation::UpdatePath() {
    if (!m_moving) GetNextPoint();
}

void PipesNavigation::Update() {
    Transform* fish = Fish();
    if (!m_active || !m_next || !fish) return;
    m_moving = true;
    Vec2 pos = fish->Position();
    Vec2 d = m_nextPosition - pos;
    float len = d.Length();
    // Guards the division when the fish is already on the point; the arrival check below still
    // runs.
    if (len > 0.00001f) {
        Vec2 moved = pos + d / len * (static_cast<float>(Time::DeltaTime()) * m_speed);
        Vec2 after = m_nextPosition - moved;
        // A sign change means the step went past the target. At speed 6 a 0.1 s frame covers 0.6,
        // so from 0.4 away it would end 0.2 beyond and is put on the point instead.
        if (Positive(after.x) != Positive(d.x) || Positive(after.y) != Positive(d.y)) moved = m_nextPosition;
        fish->SetPosition(moved);
    }
    if (Vec2::Distance(fish->Position(), m_nextPosition) < 0.1f) {
        m_moving = false;
        // Has to precede the choice of a new target, which overwrites m_nextPosition.
        if ((m_nextPosition - GetStartPosition()).SqrLength() < 1e-10f && OnReadyToStartEvent.HasSubscribers())
            OnReadyToStartEvent.Invoke();
        PipeCell* cell = m_pipeCurrent.Get();
        // The flag separates the two arrivals at a corner: the first, at the centre, sends the
        // fish to the edge, and the second clears the flag and looks at the next cell.
        if (cell && cell->Pipe && cell->Pipe->Type == ePipeType::Corner && !m_reachingCornerEdge) {
            GetCornerEdge();
        } else {
            m_reachingCornerEdge = false;
            GetNextPoint();
        }
    }
}

void PipesNavigation::MoveFishToStart() {
    Transform* fish = Fish();
    if (!fish) return;
    fish->SetPosition(GetPreStartPosition());
    SetAnimationSwim();
    Vec2 start = GetStartPosition();
    PipeCell* first = m_path.empty() ? nullptr : m_path.front().Get();
    // A weak pointer does not prolong the flag's life, so a tween that ends after the navigator is
    // gone finds it expired and returns before touching members.
    std::weak_ptr<bool> alive = m_alive;
    auto ready = [this, alive] {
        if (alive.expired()) return;
        SetAnimationIdle();
        if (OnReadyToStartEvent.HasSubscribers()) OnReadyToStartEvent.Invoke();
    };
    Ref<PipeCell> firstRef(first);
    Tweens::Move(fish, start, 1.0f).OnComplete([fish, firstRef, start, ready, alive] {
        PipeCell* first = firstRef.Get();
        if (alive.expired()) return;
        if (first && first->Pipe && first->Pipe->Type == ePipeType::Corner) {
            Vec2 edge = start + PipesMazeController::ConvertPipeDirectionToWorldAxes(first->Pipe->exitDirection);
            Tweens::Move(fish, edge, 1.0f).OnComplete(ready);
        } else {
            ready();
        }
    });
}

// --- The follower -------------------------------------------------------------------------------------

Vec2 PipesNavigationGirl::GetPreStartPosition() const { return GetStartPosition() - Vec2{4.0f + m_distanceToTarget, 0.0f}; }

void PipesNavigationGirl::Update() {
    Transform* fish = Fish();
    Transform* next = m_next.Get();
    if (!m_active || !next || !fish) return;
    // Without a hero there is no holding back. The test precedes the arrival check, so nearness to
    // the hero also delays completion.
    if (Transform* hero = m_hero.Get(); hero && Vec2::Distance(fish->Position(), hero->Position()) < m_distanceToTarget)
        return;
    m_moving = true;
    // Aims at the cell's centre, not m_nextPosition, so corners get no extra edge target here.
    Vec2 d = next->Position() - fish->Position();
    float len = d.Length();
    if (len > 0.00001f) fish->SetPosition(fish->Position() + d / len * (static_cast<float>(Time::DeltaTime()) * m_speed));
    if (Vec2::Distance(fish->Position(), next->Position()) < 0.5f) {
        m_moving = false;
        GetNextPoint();
    }
}

}  // namespace tp
