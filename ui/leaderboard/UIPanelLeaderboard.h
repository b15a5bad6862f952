#pragma once
/// The simulated leaderboard: a table of ranked rows with the player's row ("You") among generated
/// bot names. The player's rank follows from the total score; when score is added the table rolls
/// to the new rank while the player's row floats above it and counts along. Base of the two
/// leaderboard panels the interface manager can hold (with the multiplier, with the boost).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/tween/Tween.h"

namespace tp {

class Animator;
class LeaderBoardUser;
class RectTransform;
class Template;

class UIPanelLeaderboard : public Component {
public:
    /// The position formula: 0 normal, 1 exponential, 2 linear, 3 second form; shared by all panels.
    static inline int FactorMode = 3;
    // The table layout: row pitch and offsets of the scene's rows.
    static constexpr int kRowPitch = 95;
    static constexpr int kTableOffset = 50;
    static constexpr int kSnapOffset = 218;
    static constexpr int kSnapPitch = 109;

    bool showInterOnComplete = true;
    bool snapPosition = false;
    std::shared_ptr<Template> rowTemplate;
    Ref<GameObject> container;
    Ref<RectTransform> table;
    float rollDuration = 4.0f;

    std::vector<Ref<LeaderBoardUser>> playerList;
    Ref<LeaderBoardUser> player;

    virtual void Show();
    virtual void OnShowComplete() {}
    virtual void Hide();
    virtual void OnHideComplete();
    virtual void TryChangeFocus(bool focused) { (void)focused; }
    virtual void BaseRollLeader(int64_t toScore, int lines, std::function<void()> callback);
    virtual void Close();

    LeaderBoardUser* PopulatePlayerList(int64_t score, int count);
    void RollplayerList(int64_t new_score, float duration, std::function<void()> callback);
    void PlaceLeaderboardOnPositionImmediate(int64_t new_score);
    /// The rank for a total score: smaller is better, never below 1.
    static int64_t CalculatePosition(int64_t score);
    static int64_t CalculatePosition(int64_t score, int mode, int level);
    int GetPositionInList(int64_t position, int& index) const;
    int GetPositionInList(const LeaderBoardUser* user, int& index) const;
    void IncreaseRollPlayerList();
    void KillRollTweener();
    void DoUpdateTable();
    bool IsRolling() const { return m_rollTweener.IsActive(); }
    bool RollIncreaseActive() const { return m_rollIncreaseActive; }
    float RollTimeScale() const { return m_rollTimeScale; }
    /// Writes 10000 generated names to "names.txt" in the player's folder (a developer tool).
    Task GenerateUserNames();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

protected:
    void PlayState(const char* state);
    Ref<Animator> m_anim;

private:
    LeaderBoardUser* CreateRow(int64_t position, bool isPlayer, int64_t score);
    void SetLayoutEnabled(bool on);
    float TableY() const;
    void SetTableY(float y);
    /// Puts the player back into the list at `index` (clamped); the rows it passed move down by one.
    void InsertPlayer(int index, int oldIndex, int64_t position);
    int IndexOf(const LeaderBoardUser* u) const;
    int InsertionIndex(int64_t position) const;

    Tween m_rollTweener;
    bool m_rollIncreaseActive = false;
    float m_rollTimeScale = 1.0f;
};

}  // namespace tp
