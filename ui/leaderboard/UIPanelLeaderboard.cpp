/*
 * Runs the simulated leaderboard: it turns a score into a rank, keeps rows around the player and
 * moves the player's row to a new rank. playerList runs from the best rank to the worst, and new
 * rows enter it and `table` at the same end, so indices agree. A move has fixed stages:
 * PopulatePlayerList makes rows near the new rank, the player's row leaves list and table, the
 * table scrolls beneath it, and InsertPlayer puts it back. In between snapPosition is true, and
 * Update shows the rank of the row being passed.
 */
#include "ui/leaderboard/UIPanelLeaderboard.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/GameManager.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnim.h"
#include "ui/leaderboard/LeaderBoardUser.h"
#include "ui/leaderboard/SmartGenerator.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLeaderboard);
TP_ANIMATION_EVENT(UIPanelLeaderboard, OnShowComplete);
TP_ANIMATION_EVENT(UIPanelLeaderboard, OnHideComplete);
TP_ANIMATION_EVENT(UIPanelLeaderboard, IncreaseRollPlayerList);

void UIPanelLeaderboard::Fields(FieldReader& f) {
    f("showInterOnComplete", showInterOnComplete);
    f("rowTemplate", rowTemplate);
    f("container", container);
    f("table", table);
    f("rollDuration", rollDuration);
}

void UIPanelLeaderboard::Awake() { m_anim.Reset(GetComponent<Animator>()); }

void UIPanelLeaderboard::Update() { DoUpdateTable(); }

void UIPanelLeaderboard::PlayState(const char* state) {
    if (Animator* a = m_anim.Get()) {
        a->Play(state, 0, 0.0f);
    } else {
        Log::Error(std::string("LEADERBOARD: no animator for the state ") + state);
    }
}

// --- Position ----------------------------------------------------------------------------------------

int64_t UIPanelLeaderboard::CalculatePosition(int64_t score) {
    // The rank depends on the level as well as on the score in modes 1 and 2; with no GameManager
    // the level counts as 0.
    GameManager* gm = GameManager::Instance();
    return CalculatePosition(score, FactorMode, gm ? gm->UserProgress().LevelCurrent() : 0);
}

// Higher scores give smaller ranks along a curve of the form A / (score + B). A score of 0 gives
// 10000 * 8 = 80000 in each mode. In mode 3 a score of 130000 halves that: 1.3e9 / 2.6e5 = 5000,
// so rank 40000.
int64_t UIPanelLeaderboard::CalculatePosition(int64_t score, int mode, int level) {
    // A negative total would divide by zero or rank below the last bot; scores start at 0.
    float s = static_cast<float>(std::max<int64_t>(score, 0));
    float q;
    if (mode == 3) {
        q = 1.3e9f / (s + 1.3e5f);
    } else {
        // b multiplies the score, so a larger b means a better rank. Mode 1 starts at 4 for level
        // 0 and decays towards 1. Mode 2 holds 4 up to level 10, is 3 at level 20 and stays at 1
        // from level 40. At level 20 a score of 100000 gives 3e9 / (3e5 + 3e5) = 5000, rank 40000.
        // For the same score a later level therefore never ranks better.
        float b = 1.0f;
        float l = static_cast<float>(level);
        if (mode == 1) b = 1.0f + 3.0f / std::exp(l / 20.0f);
        if (mode == 2) b = level <= 10 ? 4.0f : std::max(1.0f, 4.0f - 0.1f * (l - 10.0f));
        q = 3e9f / (b * s + 3e5f);
    }
    // Ranks start at 1: a score beyond the model would otherwise rank 0 and lose the player's row.
    return std::max<int64_t>(1, static_cast<int64_t>(q * 8.0f));
}

int UIPanelLeaderboard::IndexOf(const LeaderBoardUser* u) const {
    if (!u) return -1;
    for (size_t i = 0; i < playerList.size(); ++i)
        if (playerList[i].Get() == u) return static_cast<int>(i);
    return -1;
}

// Returns the table's y for the first row with this rank and puts its index, or -1, into `index`.
// Callers must test the index, since a missing row still yields a usable-looking y.
int UIPanelLeaderboard::GetPositionInList(int64_t position, int& index) const {
    index = -1;
    for (size_t i = 0; i < playerList.size(); ++i)
        if (LeaderBoardUser* u = playerList[i].Get(); u && u->Position() == position) {
            index = static_cast<int>(i);
            break;
        }
    // Indices 0 to 3 all give 6 row pitches, as does -1; index 4 gives 7 and index 5 gives 8. The
    // table thus stops scrolling near the top and the first four rows share one table position.
    return kRowPitch * (index + std::max(3, 6 - index)) + kTableOffset;
}

int UIPanelLeaderboard::GetPositionInList(const LeaderBoardUser* user, int& index) const {
    index = IndexOf(user);
    return kRowPitch * (index + std::max(3, 6 - index)) + kTableOffset;
}

// Relies on the ascending order of ranks: with rows 3, 4 and 6, position 5 gives index 2. When no
// row qualifies the result is the list's size, meaning the end.
int UIPanelLeaderboard::InsertionIndex(int64_t position) const {
    // The first row ranked at or below `position`: where a row of that rank belongs.
    for (size_t i = 0; i < playerList.size(); ++i)
        if (LeaderBoardUser* u = playerList[i].Get(); u && u->Position() >= position) return static_cast<int>(i);
    return static_cast<int>(playerList.size());
}

// --- Rows --------------------------------------------------------------------------------------------

LeaderBoardUser* UIPanelLeaderboard::CreateRow(int64_t position, bool isPlayer, int64_t score) {
    World* w = World::Current();
    RectTransform* parent = table.Get();
    if (!rowTemplate || !w || !parent) {
        Log::Error("LEADERBOARD: no row template or table; the table stays empty");
        return nullptr;
    }
    GameObject* go = w->Instantiate(*rowTemplate, parent);
    LeaderBoardUser* row = go ? go->GetComponent<LeaderBoardUser>() : nullptr;
    if (!row) {
        Log::Error("LEADERBOARD: the row template has no LeaderBoardUser");
        // The copy is already a child of the table, so it must be removed or it would stay there
        // without an entry in playerList.
        if (go) Destroy(go);
        return nullptr;
    }
    if (isPlayer) {
        row->UpdateInfo(position, "You", score, true, Application::Facts().regionCode);
    } else {
        SmartGenerator* names = SmartGenerator::Instance();
        // The empty country makes UpdateInfo choose a random flag for the bot.
        row->UpdateInfo(position, names ? names->GetName() : "Player", 0, false, "");
    }
    // New rows go to the front of both the sibling order and playerList. Callers must therefore
    // create rows from the worst rank to the best, or both orders break.
    go->GetTransform()->SetAsFirstSibling();
    row->Show();
    playerList.insert(playerList.begin(), Ref<LeaderBoardUser>(row));
    return row;
}

// Makes rows for the window from 7 ranks above the score's rank to 7 below it, plus up to `count`
// spread rows towards the existing ones. Rows are added in front of the list only. A player row
// that exists keeps its old rank and place here; moving it is left to the caller. Returns the
// player's row, or null if none could be made.
LeaderBoardUser* UIPanelLeaderboard::PopulatePlayerList(int64_t score, int count) {
    // Rows destroyed with their scene leave empty handles; drop them first.
    std::erase_if(playerList, [](const Ref<LeaderBoardUser>& r) { return !r; });
    const int64_t b = CalculatePosition(score);
    const int64_t c = std::max<int64_t>(b - 7, 1);
    const bool had = !playerList.empty();
    int64_t T = b + 7;
    bool fill = true;
    if (had) {
        T = playerList.front()->Position();
        // With rows present, a count of 0 or less keeps the list as it is. An empty list is filled
        // whatever the count.
        if (count <= 0) fill = false;
    } else {
        count = 10;
    }
    if (fill) {
        // d is the gap between the window and the old first row. For a new list T is b + 7, so d
        // is -1 and no spread rows are made.
        const int64_t d = T - b - 8;
        if (d > 0) {
            MDebug::Log(MDebug::Format("total position to distribute = {0}", {std::to_string(d)}));
            float F = 4.0f;
            int64_t prev = 0;
            for (int j = 0; j < count; ++j) {
                // F falls from 4 in equal steps, so the offsets shrink by its square and rows get
                // denser near the window. With b = 100, T = 1000 and count = 4, d is 892 and the
                // offsets 892, 501, 223 and 55 give ranks 999, 608, 330 and 162. The first lands
                // just before the old first row.
                float v = static_cast<float>(d) * 0.0625f * F * F;
                int64_t h = static_cast<int64_t>(v);
                // h = 0 would repeat the window's first row (b + 7): one row per rank.
                if (h != prev && h > 0) {
                    MDebug::Log(MDebug::Format("i={0}, v={1}, F={2},{3}", {std::to_string(j), std::to_string(v),
                                                                            std::to_string(F), std::to_string(F * F)}));
                    CreateRow(b + 7 + h, false, 0);
                }
                prev = h;
                F -= 4.0f / static_cast<float>(count);
            }
        }
        for (int64_t i = b + 7; i >= c; --i) {
            // Ranks from T on are covered by the old rows. With b = 100 and T = 105, ranks 107 to
            // 105 are skipped and 104 to 93 are made.
            if (had && i >= T) continue;
            // If the player already has a row, a bot gets rank b instead. RollplayerList looks
            // that row up as its destination, and InsertPlayer later pushes it down one rank when
            // the player has climbed.
            if (i == b && !player) {
                player.Reset(CreateRow(i, true, score));
            } else {
                CreateRow(i, false, 0);
            }
        }
    }
    int k = IndexOf(player.Get());
    if (k >= 0) {
        // Trims the tail behind the player: 7 rows or fewer stay, while 8 or more are cut to 6.
        // This caps the list's growth behind the player over repeated moves.
        while (static_cast<int>(playerList.size()) - k - 1 > 7) {
            while (static_cast<int>(playerList.size()) - k - 1 > 6) {
                if (LeaderBoardUser* last = playerList.back().Get()) {
                    // Hidden and detached before Destroy, so the row is out of the table whenever
                    // its destruction takes effect.
                    last->GetGameObject()->SetActive(false);
                    last->GetTransform()->SetParent(nullptr);
                    Destroy(last->GetGameObject());
                }
                playerList.pop_back();
            }
        }
        int idx = 0;
        // Rows added in front have raised the player's index, so the table is moved to match and
        // the player's row stays the one in view.
        SetTableY(static_cast<float>(GetPositionInList(player.Get(), idx)));
    }
    return player.Get();
}

void UIPanelLeaderboard::SetLayoutEnabled(bool on) {
    RectTransform* t = table.Get();
    if (!t) return;
    if (auto* layout = t->GetGameObject()->GetComponent<ui::VerticalLayoutGroup>()) {
        layout->SetEnabled(on);
        if (on) layout->MarkDirty();
    }
    // Rebuilt in both directions, so positions are up to date at once and not at some later layout
    // pass.
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(t);
}

float UIPanelLeaderboard::TableY() const {
    RectTransform* t = table.Get();
    return t ? t->AnchoredPosition().y : 0.0f;
}

void UIPanelLeaderboard::SetTableY(float y) {
    if (RectTransform* t = table.Get()) t->SetAnchoredPosition({t->AnchoredPosition().x, y});
}

// Puts the player's row back into playerList and settles its final rank. The row must have been
// erased from the list first, or it would be listed twice. `oldIndex` is its index before that; -1
// means that no other ranks change.
void UIPanelLeaderboard::InsertPlayer(int index, int oldIndex, int64_t position) {
    LeaderBoardUser* me = player.Get();
    if (!me) return;
    index = std::clamp(index, 0, static_cast<int>(playerList.size()));
    playerList.insert(playerList.begin() + index, player);
    // Only the rows the player passed move down by one; the rows behind its old place keep their ranks.
    if (oldIndex >= 0) {
        // Moving from index 5 to 2, the rows formerly at 2, 3 and 4 now stand at 3, 4 and 5 and
        // each drops one rank.
        for (int i = index + 1; i <= std::min(oldIndex, static_cast<int>(playerList.size()) - 1); ++i)
            if (LeaderBoardUser* u = playerList[static_cast<size_t>(i)].Get()) u->SetPosition(u->Position() + 1);
        for (int i = oldIndex; i < index; ++i)
            if (LeaderBoardUser* u = playerList[static_cast<size_t>(i)].Get()) u->SetPosition(u->Position() - 1);
    }
    // Snapping ends before the final rank is written; otherwise the next Update could overwrite it
    // with a neighbour's.
    snapPosition = false;
    me->SetPosition(position);
}

void UIPanelLeaderboard::RollplayerList(int64_t new_score, float duration, std::function<void()> callback) {
    LeaderBoardUser* me = player.Get();
    RectTransform* t = table.Get();
    if (!me || !t) {
        Log::Error("LEADERBOARD: nothing to roll (no player row or table)");
        // The callback still runs, so a caller waiting for the end of the roll is not left
        // hanging.
        if (callback) callback();
        return;
    }
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(t);
    // Switched off after the rebuild: the rows hold their fresh positions and do not close the gap
    // when the player's row is taken out.
    SetLayoutEnabled(false);
    const int64_t p = CalculatePosition(new_score);
    m_rollIncreaseActive = false;
    m_rollTimeScale = 1.0f;
    m_rollTweener.Kill();
    Transform* rowT = me->GetTransform();
    // The row is hung outside the scrolling table, on its grandparent if there is one, so it stays
    // in place while the table moves.
    Transform* floatParent = t->Parent() && t->Parent()->Parent() ? t->Parent()->Parent() : t->Parent();
    const int oldIndex = IndexOf(me);
    const int childIndex = rowT->GetSiblingIndex();
    Ref<UIPanelLeaderboard> self(this);

    // Same rank: the row is lifted out, pulses and returns to its old place. Passing -1 to
    // InsertPlayer leaves the other ranks unchanged.
    if (me->Position() == p) {
        rowT->SetParent(floatParent);
        if (oldIndex >= 0) playerList.erase(playerList.begin() + oldIndex);
        snapPosition = true;
        Sequence s = Tweens::NewSequence();
        s.AppendInterval(1.0f);
        s.Append(Tweens::PunchScale(rowT, {0.25f, 0.25f}, 1.0f, 3, 0.5f));
        s.AppendCallback([self, childIndex, oldIndex, p, callback] {
            UIPanelLeaderboard* me = self.Get();
            // If the panel, the row or the table has gone by now, the callback is dropped too.
            if (!me || !me->player || !me->table) return;
            Transform* rt = me->player->GetTransform();
            rt->SetParent(me->table.Get());
            rt->SetSiblingIndex(childIndex);
            me->SetLayoutEnabled(true);
            me->InsertPlayer(oldIndex, -1, p);
            if (callback) callback();
        });
        s.SetTarget(this);
        return;
    }

    rowT->SetParent(floatParent);
    Tweens::Scale(rowT, 1.25f, 0.25f);
    int i = -1;
    // Looked up while the player's row is still in the list, so y matches the table as laid out.
    // Erasing the row first would shift the indices behind it by one.
    float y = static_cast<float>(GetPositionInList(p, i));
    if (oldIndex >= 0) playerList.erase(playerList.begin() + oldIndex);
    if (i < 0) {
        // No row holds the new rank (the fill could not make one): go where that rank belongs.
        i = InsertionIndex(p);
        Log::Error("LEADERBOARD: no row holds position " + std::to_string(p) + "; the player goes to row " +
                   std::to_string(i));
    } else if (oldIndex >= 0 && i > oldIndex) {
        // With the player at 20 and the target at 25, the target is at 24 once the player's row is
        // erased. A target before the player needs no correction.
        --i;  // the player's own row is no longer counted above it
    }
    snapPosition = true;
    m_rollTweener = Tweens::To(t, [this] { return TableY(); }, [this](float v) { SetTableY(v); }, y, duration)
                        .SetEase(Ease::OutCubic)
                        .SetTarget(this)
                        .OnComplete([self, i, oldIndex, p, callback] {
                            // Two things start here. The row shrinks for a quarter of a second and
                            // then rejoins the table, while the list, the ranks and the callback
                            // are handled at once. Code in the callback therefore meets a row that
                            // is still floating and a layout that is still off.
                            UIPanelLeaderboard* me = self.Get();
                            if (!me || !me->player) return;
                            Transform* rt = me->player->GetTransform();
                            Ref<UIPanelLeaderboard> again(me);
                            Tweens::Scale(rt, 1.0f, 0.25f).OnComplete([again, i] {
                                UIPanelLeaderboard* me2 = again.Get();
                                if (!me2 || !me2->player || !me2->table) return;
                                Transform* rt2 = me2->player->GetTransform();
                                rt2->SetParent(me2->table.Get());
                                rt2->SetSiblingIndex(i);
                                me2->SetLayoutEnabled(true);
                            });
                            me->InsertPlayer(i, oldIndex, p);
                            if (callback) callback();
                        });
    // The numbers finish half a second before the table: a 3 second roll counts for 2.5.
    // DoUpdateTable may write the rank as well during the roll, and InsertPlayer settles it at p.
    me->RollValues(p, new_score, std::max(0.0f, duration - 0.5f), 0.0f);
}

void UIPanelLeaderboard::BaseRollLeader(int64_t toScore, int lines, std::function<void()> callback) {
    // The rows must exist before the roll looks up its destination.
    PopulatePlayerList(toScore, lines);
    // Read before RollplayerList, which clears the flag.
    float duration = m_rollIncreaseActive ? rollDuration * 0.5f : rollDuration;
    RollplayerList(toScore, duration, std::move(callback));
}

void UIPanelLeaderboard::IncreaseRollPlayerList() {
    // A running roll is sped up to double. With none running the request is remembered, and the
    // next BaseRollLeader halves its duration.
    if (m_rollTweener.IsActive()) {
        m_rollTweener.SetTimeScale(2.0f);
        m_rollTimeScale = 2.0f;
    } else {
        m_rollIncreaseActive = true;
    }
}

// Stops the table without running the roll's callback and forgets a remembered speed-up. The row's
// own counting is separate and is stopped by LeaderBoardUser::KillRoll.
void UIPanelLeaderboard::KillRollTweener() {
    m_rollTweener.Kill();
    m_rollIncreaseActive = false;
}

// Does the work of a roll in one call, with no scrolling and no callback. A running roll is cut
// short and its rows are reused; otherwise rows are made with a count of 150.
void UIPanelLeaderboard::PlaceLeaderboardOnPositionImmediate(int64_t new_score) {
    if (m_rollTweener.IsActive()) {
        // The roll's rows are there; its end (and callback) must not run as well.
        m_rollTweener.Kill();
        m_rollIncreaseActive = false;
        if (LeaderBoardUser* me = player.Get()) me->KillRoll();
    } else {
        PopulatePlayerList(new_score, 150);
    }
    LeaderBoardUser* me = player.Get();
    RectTransform* t = table.Get();
    if (!me || !t) return;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(t);
    SetLayoutEnabled(false);
    const int64_t p = CalculatePosition(new_score);
    Transform* rowT = me->GetTransform();
    // A roll takes the player's row out of playerList when it starts, so after a stopped one this
    // is -1: there is nothing to erase and no index to correct.
    const int oldIndex = IndexOf(me);
    if (me->Position() == p && oldIndex >= 0) {
        // Already in place (a stopped roll leaves the row floating): put it back where it was.
        int childIndex = oldIndex;
        playerList.erase(playerList.begin() + oldIndex);
        snapPosition = true;
        rowT->SetParent(t);
        rowT->SetSiblingIndex(childIndex);
        SetLayoutEnabled(true);
        InsertPlayer(oldIndex, -1, p);
        rowT->SetLocalScale({1.0f, 1.0f});
        me->SetScore(new_score);
        return;
    }
    Transform* floatParent = t->Parent() && t->Parent()->Parent() ? t->Parent()->Parent() : t->Parent();
    rowT->SetParent(floatParent);
    Tweens::Scale(rowT, 1.25f, 0.25f);
    int i = -1;
    float y = static_cast<float>(GetPositionInList(p, i));
    if (oldIndex >= 0) playerList.erase(playerList.begin() + oldIndex);
    if (i < 0)
        i = InsertionIndex(p);
    else if (oldIndex >= 0 && i > oldIndex)
        --i;
    snapPosition = true;
    SetTableY(y);
    // The sibling index needs the same limits that InsertPlayer applies to its own copy, so that
    // list and table agree.
    i = std::clamp(i, 0, static_cast<int>(playerList.size()));
    rowT->SetParent(t);
    rowT->SetSiblingIndex(i);
    SetLayoutEnabled(true);
    InsertPlayer(i, oldIndex, p);
    me->SetScore(new_score);
}

// While the player's row is out of the list, gives it the rank of the row now passing beneath it,
// which makes the number follow the scroll.
void UIPanelLeaderboard::DoUpdateTable() {
    if (!snapPosition || !player) return;
    int a = static_cast<int>(TableY() - static_cast<float>(kSnapOffset));
    // Integer division rounds towards zero, so values from -(kSnapPitch - 1) to kSnapPitch - 1 all
    // mean row 0. Anything lower lies before the first row and leaves the rank alone.
    if (a < -kSnapPitch + 1) return;
    int idx = a / kSnapPitch;
    if (idx >= 0 && idx < static_cast<int>(playerList.size()))
        if (LeaderBoardUser* u = playerList[static_cast<size_t>(idx)].Get()) player->SetPosition(u->Position());
}

// --- Showing -----------------------------------------------------------------------------------------

void UIPanelLeaderboard::Show() {
    Haptics::Success();
    UIAnim::SetActive(container.Get(), true);
    GameManager* gm = GameManager::Instance();
    // Count 0 keeps the rows of an earlier showing; on the first one PopulatePlayerList still
    // builds the window of up to 15 rows.
    player.Reset(PopulatePlayerList(gm ? gm->UserProgress().TotalScore() : 0, 0));
}

void UIPanelLeaderboard::Hide() {
    Log::Info("leader: play Hide");
    // Closing is left to OnHideComplete, which is registered as an animation event. Without an
    // animator PlayState just logs, and the panel is not closed from here.
    PlayState("Hide");
}

void UIPanelLeaderboard::OnHideComplete() {
    if (showInterOnComplete)
        if (GameManager* gm = GameManager::Instance())
            gm->OnLoadLevelCallback = [] {
                if (GameManager* g = GameManager::Instance()) g->ShowInterLevelAdsOrRate();
            };
    Close();
}

void UIPanelLeaderboard::Close() {
    if (GameManager* gm = GameManager::Instance()) gm->OnCloseLeaderboard();
    UIAnim::SetActive(container.Get(), false);
}

// Writes 10000 generated names, lower case and without spaces, one per line, replacing an earlier
// names.txt. Names can repeat. After the wait there is no further suspension, so all of them are
// made within one frame.
Task UIPanelLeaderboard::GenerateUserNames() {
    while (!SmartGenerator::Instance() || !SmartGenerator::Instance()->IsReady()) co_await WaitForEndOfFrame();
    std::string text;
    for (int i = 0; i < 10000; ++i) text += SmartGenerator::Instance()->GenerateName(false, true) + "\n";
    std::ofstream out(Resources::PersistentDir() + "/names.txt");
    out << text;
}

}  // namespace tp
