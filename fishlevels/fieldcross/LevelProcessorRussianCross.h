#pragma once
/// The field-crossing level: the hero (with the girl behind it) and a shark move over a board of
/// four fields, a start field on the left, a top and a bottom field in the middle and a finish
/// field on the right, in 1 s moves between scene points. Handles open the passages between the
/// fields and lava released by a handle can kill any of the three. After each click the hero and
/// then the shark take a step if their way is open. Reaching the finish wins; meeting the shark in
/// a field, or the hero or the girl dying, fails.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"
#include "platform/tween/Tween.h"

namespace tp {

class Collider2D;
class DeathFishDetector;
class Fluid2DSpawner;
class SkeletonAnimation;

class LevelProcessorRussianCross : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    /// The board: which character holds which field. Only the hero and the shark are on it; the
    /// girl follows the hero.
    class Navi4Field {
    public:
        enum class eFish { Normal = 0, Shark = 1 };
        enum FieldIndex { kStart = 0, kTop = 1, kBottom = 2, kFinish = 3 };

        struct Field {
            std::vector<Ref<Transform>> points;
            /// The occupant, or none. Emptying a field clears only this.
            Ref<Transform> fish;
            eFish fishType = eFish::Normal;

            /// The first point whose name (in lower case) contains "fish", "girl" or "shark";
            /// the field's first point when none does.
            Transform* GetPointFish() const { return PointNamed("fish"); }
            Transform* GetPointGirl() const { return PointNamed("girl"); }
            Transform* GetPointShark() const { return PointNamed("shark"); }
            bool IsEmpty() const { return !fish; }

        private:
            Transform* PointNamed(const char* part) const;
        };

        Navi4Field(std::vector<Ref<Transform>> start, std::vector<Ref<Transform>> top,
                   std::vector<Ref<Transform>> bottom, std::vector<Ref<Transform>> finish);

        /// The first field holding `point` becomes `character`'s (replacing an occupant); nothing
        /// when no field holds it.
        void AddFish(Transform* character, Transform* point, eFish type);
        /// The first field that `character` occupies becomes empty.
        void RemoveFish(Transform* character);
        /// The fields `character` may step to next, in the order to try them; none when it holds
        /// no field.
        std::vector<Field*> GetNextPoint(Transform* character, eFish type);
        bool IsFinishPoint(Transform* character) const;
        /// Index of the field `character` occupies, or -1.
        int FieldOf(const Transform* character) const;

        std::array<Field, 4> Fields;
    };

    /// How far a step's ray reaches, whatever the distance to the target.
    static constexpr float kRayLength = 10.0f;
    /// Seconds of every move.
    static constexpr float kMoveTime = 1.0f;

    Ref<SkeletonAnimation> skeletonFish;
    Ref<SkeletonAnimation> skeletonGirl;
    Ref<SkeletonAnimation> skeletonShark;
    Ref<Fluid2DSpawner> lavaSpawner;
    Ref<Transform> startPositionFish, startPositionGirl;
    Ref<Transform> topPositionFish, topPositionGirl, topPositionShark;
    Ref<Transform> bottomPositionFish, bottomPositionGirl, bottomPositionShark;
    Ref<Transform> rightPositionFish, rightPositionGirl, rightPositionShark;
    Ref<Transform> startPositionShark;
    Ref<Transform> exitPosition;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    /// A way is open unless a collider's object name contains "Handle".
    static bool GetPassColliders(const Collider2D* collider);

    const Navi4Field* Board() const { return m_navi.get(); }
    bool InFail() const { return m_inFail; }
    bool IsComplete() const { return m_isComplete; }
    bool FishIsDead() const { return m_fishIsDead; }
    bool GirlIsDead() const { return m_girlIsDead; }
    bool SharkIsDead() const { return m_sharkIsDead; }

protected:
    void OnClickHandler(int handler) override;
    void PreparingForPostStory() override;

private:
    /// The first of `candidates` whose point (picked by `point`) a ray from `from` reaches
    /// without meeting a handle; none when every way is shut.
    static Navi4Field::Field* FirstOpen(const std::vector<Navi4Field::Field*>& candidates, Vec2 from,
                                        Transform* (Navi4Field::Field::*point)() const);
    void TryFishMoveToNext();
    void TrySharkMoveToNext();
    void OnFishMoved();
    void OnGirlMoved();
    void DoSharkEatFish();
    void GoToExit();
    void OnFishDeath(Transform* killer);
    void OnGirlDeath(Transform* killer);
    void OnSharkDeath(Transform* killer);
    void OnFishClip(const std::string& clip);
    void OnGirlClip(const std::string& clip);
    void OnSharkClip(const std::string& clip);
    void WaitAndFail();
    /// Moves a character's object to `to` over kMoveTime; a move still running on it gives way.
    Tween MoveTo(SkeletonAnimation* character, Transform* to, Tween& slot);
    static void Play(SkeletonAnimation* s, const char* clip, bool loop);

    Ref<DeathFishDetector> m_fishDeathDetector;
    Ref<DeathFishDetector> m_girlDeathDetector;
    Ref<DeathFishDetector> m_sharkDeathDetector;
    std::unique_ptr<Navi4Field> m_navi;
    bool m_fishIsDead = false;
    bool m_girlIsDead = false;
    bool m_sharkIsDead = false;
    bool m_inFail = false;
    bool m_isComplete = false;
    Tween m_fishMove, m_girlMove, m_sharkMove;
    Subscription<Transform*> m_fishDeath, m_girlDeath, m_sharkDeath;
    Subscription<const std::string&> m_fishClip, m_girlClip, m_sharkClip;
};

}  // namespace tp
