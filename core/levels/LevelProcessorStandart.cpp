/*
 * Plays a stage as an ordered list of clip groups on the level's skeletons and reports its
 * milestones through the base class. StartLevel leads to StartStage, StartGroup and StartClip; a
 * clip's end comes back through OnCompleteAnimation, which advances, reports the prologue or
 * finishes the result, depending on the group's kind. An answer jumps straight to a choice group.
 * m_currentGroup and m_clipIterator say what is playing, and one current skeleton carries the
 * subscriptions, so changing it goes through ClearSkeleton.
 */
#include "core/levels/LevelProcessorStandart.h"

#include "core/GameManager.h"
#include "core/levels/ICustomPrologHandler.h"
#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorStandart);

namespace {
// Keeps the order of the objects and skips references whose object is gone. An empty result lets
// StartStage begin the first group itself.
std::vector<ICustomPrologHandler*> PrologHandlers(const std::vector<Ref<GameObject>>& objects) {
    std::vector<ICustomPrologHandler*> out;
    for (const auto& ref : objects)
        if (GameObject* go = ref.Get())
            for (ICustomPrologHandler* h : go->GetComponents<ICustomPrologHandler>()) out.push_back(h);
    return out;
}
}  // namespace

void LevelProcessorStandart::Fields(FieldReader& f) {
    f("m_FadeOut", m_FadeOut, kDurationRange);
    // Only values above 0 arm the completion timer in StartStage, so -1 and 0 both leave it off.
    f("m_CustomCompleteTime", m_CustomCompleteTime, Range{-1.0f, 100000.0f});
    f("m_CustomPrologHandler", m_CustomPrologHandler);
}

const char* LevelProcessorStandart::GroupName(Group g) {
    switch (g) {
        case Group::Flashback: return "Flashback";
        case Group::Prolog: return "Prolog";
        case Group::CorrectChoice: return "CorrectChoice";
        case Group::WrongChoice: return "WrongChoice";
        case Group::LeftChoice: return "LeftChoice";
        case Group::RightChoice: return "RightChoice";
        case Group::Custom: return "Custom";
    }
    return "Unknown";
}

std::vector<LevelSettings::AnimationClipGroup>* LevelProcessorStandart::Groups() const {
    return m_currentStage ? &m_currentStage->ClipGroups : nullptr;
}

// Null when no stage is set or the index is out of range, as after Clear(). Callers return on
// null, which turns late animation callbacks into no-ops.
const LevelSettings::AnimationClipGroup* LevelProcessorStandart::CurrentGroup() const {
    auto* groups = Groups();
    if (!groups || m_currentGroup < 0 || m_currentGroup >= static_cast<int>(groups->size())) return nullptr;
    return &(*groups)[static_cast<size_t>(m_currentGroup)];
}

const LevelSettings::AnimationClip* LevelProcessorStandart::CurrentClip() const {
    const auto* g = CurrentGroup();
    if (!g || m_clipIterator < 0 || m_clipIterator >= static_cast<int>(g->Animations.size())) return nullptr;
    return &g->Animations[static_cast<size_t>(m_clipIterator)];
}

// Gives the first match or -1: for the groups Prolog, WrongChoice, WrongChoice, a search for
// WrongChoice returns 1.
int LevelProcessorStandart::FindGroup(Group kind) const {
    auto* groups = Groups();
    if (!groups) return -1;
    for (size_t i = 0; i < groups->size(); ++i)
        if ((*groups)[i].Group == kind) return static_cast<int>(i);
    return -1;
}

bool LevelProcessorStandart::GroupHoldsClip(const LevelSettings::AnimationClipGroup& g, const std::string& clip) const {
    for (const auto& c : g.Animations)
        if (c.clip == clip) return true;
    return false;
}

bool LevelProcessorStandart::AllCorrect() const {
    LevelSettings* ls = m_levelSettings.Get();
    return ls && ls->LevelAnswer.allCorrect;
}

void LevelProcessorStandart::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    // The prologue plays by default; only a current stage that can be reached through the game
    // manager may switch it off.
    m_playProlog = true;
    if (GameManager* gm = GameManager::Instance())
        if (gm->CurrentLevelInfo)
            if (const auto* stage = gm->CurrentLevelInfo->Stage()) m_playProlog = stage->PlayStartPrologAnimation;

    // A start in the same scene begins with no skeleton shown or heard.
    ClearSkeleton();
    for (SkeletonAnimation* s : GetGameObject()->GetComponentsInChildren<SkeletonAnimation>(false)) {
        s->SetToSetupPose();
        s->ClearTracks();
        s->GetGameObject()->SetActive(false);
    }

    // A stage needs Start() to have run. If it has not, a coroutine checks at the end of each
    // frame until it has.
    if (m_initialized) {
        StartStage();
    } else {
        // A repeated start replaces the pending wait, so that two waits cannot both start the
        // stage.
        StopCoroutine(m_waitStage);
        m_waitStage = StartCoroutine(WaitAndStartStage());
    }

    // Removed before being added, so that restarts leave one subscription and one fade for each
    // event.
    OnRaisedEvent.Remove(this, &LevelProcessorStandart::OnAnimationEvent);
    OnRaisedEvent.Add(this, &LevelProcessorStandart::OnAnimationEvent);
    SetTutorialSettings();
}

Task LevelProcessorStandart::WaitAndStartStage() {
    for (;;) {
        co_await WaitForEndOfFrame();
        if (m_initialized) break;
    }
    StartStage();
}

void LevelProcessorStandart::StartStage() {
    Log::Info("Start Stage ");
    m_prologComplete = false;
    m_resultComplete = false;
    m_groupIterator = 0;
    LevelSettings* ls = m_levelSettings.Get();
    if (!ls) {
        Log::Error("LEVEL PROCESSOR STANDART: no level settings to play");
        return;
    }
    // Points into the level settings instead of copying them, so they must stay alive while the
    // stage plays.
    m_currentStage = &ls->Settings;
    std::vector<ICustomPrologHandler*> hooks = PrologHandlers(m_CustomPrologHandler);
    if (!hooks.empty()) {
        // The callback may come late, so it holds a Ref and tests it before use. Until a hook
        // calls back no group plays, and this path returns without arming the completion timer.
        Ref<LevelProcessorStandart> self(this);
        for (ICustomPrologHandler* h : hooks)
            h->StartProlog([self] {
                if (LevelProcessorStandart* p = self.Get()) p->StartGroup(p->m_groupIterator);
            });
        return;
    }
    StartGroup(m_groupIterator);
    if (m_CustomCompleteTime > 0.0f) {
        StopCoroutine(m_delayedComplete);
        m_delayedComplete = StartCoroutine(DelayedComplete());
    }
}

Task LevelProcessorStandart::DelayedComplete() {
    co_await WaitForSeconds(m_CustomCompleteTime);
    // The timer and the prologue clip race, and the first to arrive sets the flag. With a time of
    // 2 s and a clip of 3 s, the prologue is reported at 2 s and the clip's end is ignored.
    if (!m_prologComplete) {
        m_prologComplete = true;
        CompleteProlog();
    }
}

// Running past the last group is how a stage completes by itself; a stage without groups completes
// at once.
void LevelProcessorStandart::StartGroup(int g) {
    auto* groups = Groups();
    if (!groups || g >= static_cast<int>(groups->size())) {
        CompleteStage();
        return;
    }
    m_groupIterator = g;
    m_currentGroup = g;
    const auto& group = (*groups)[static_cast<size_t>(g)];
    Log::Info(std::string("Start Group: ") + GroupName(group.Group));
    m_clipIterator = 0;
    if (group.Group == Group::Prolog) {
        // A skipped prologue starts on its last clip, so the scene still reaches the prologue's
        // end: with three clips, index 2 plays. An empty group gives -1, which StartClip treats as
        // finished and passes over.
        if (m_playProlog)
            LevelProcessorBase::StartProlog(false);
        else
            m_clipIterator = static_cast<int>(group.Animations.size()) - 1;
    }
    StartClip(m_clipIterator);
}

// The reference is dropped first, so a second call finds nothing to do. Both handlers are removed
// before the tracks are cleared, so that clearing cannot be taken for a clip's end.
void LevelProcessorStandart::ClearSkeleton() {
    SkeletonAnimation* s = m_currentSkeleton.Get();
    m_currentSkeleton.Reset();
    if (!s) return;
    s->OnComplete.Remove(this, &LevelProcessorStandart::OnCompleteAnimation);
    s->OnEvent.Remove(this, &LevelProcessorStandart::OnSkeletonEvent);
    s->SetToSetupPose();
    s->ClearTracks();
    s->GetGameObject()->SetActive(false);
}

void LevelProcessorStandart::StartClip(int i) {
    const auto* group = CurrentGroup();
    if (!group) return;
    if (i < 0 || i >= static_cast<int>(group->Animations.size())) {
        // An index outside the group means the group is done. After a Flashback group of two
        // clips, the end of clip 1 asks for clip 2, and the next group starts.
        StartGroup(m_groupIterator + 1);
        return;
    }
    m_clipIterator = i;
    const LevelSettings::AnimationClip& clip = group->Animations[static_cast<size_t>(i)];
    SkeletonAnimation* skeleton = clip.Skeleton.Get();
    // Consecutive clips on one skeleton keep its subscriptions and active state; adding the
    // handlers again could report each clip's end twice.
    if (skeleton != m_currentSkeleton.Get()) {
        ClearSkeleton();
        if (skeleton) {
            m_currentSkeleton.Reset(skeleton);
            skeleton->GetGameObject()->SetActive(true);
            skeleton->OnComplete.Add(this, &LevelProcessorStandart::OnCompleteAnimation);
            skeleton->OnEvent.Add(this, &LevelProcessorStandart::OnSkeletonEvent);
        }
    }
    std::string name = clip.clip;  // the clip record may be rewritten by the handlers below
    if (!skeleton || !skeleton->SetAnimation(name, clip.loop)) {
        // A clip that cannot play counts as ended at once, so that the level goes on.
        Log::Error("LEVEL PROCESSOR STANDART: cannot play clip '" + name + "' of group " + GroupName(group->Group) +
                   (skeleton ? "" : ": it names no skeleton"));
        // The name comes from the current group, so the choice branches find it there and still
        // finish the result; a Flashback group moves on to its next clip.
        OnCompleteAnimation(name);
        return;
    }
    OnPlayAnimation(skeleton, 0, name, clip.loop);
}

// The kind of the current group decides what a clip's end means. Kinds without a case, such as
// LeftChoice or Custom, stay where they are until another call moves the stage.
void LevelProcessorStandart::OnCompleteAnimation(const std::string& clip) {
    const auto* group = CurrentGroup();
    if (!group) return;
    Log::Info("Complete Animation: track: " + clip + ", group: " + GroupName(group->Group));
    switch (group->Group) {
        case Group::Flashback:
            StartClip(m_clipIterator + 1);
            break;
        case Group::Prolog:
            // The end of a prologue clip does not advance the stage; StartMainScene() starts the
            // next clip. The flag limits the report to one for each stage start, even when the
            // clip loops.
            if (!m_prologComplete) {
                m_prologComplete = true;
                CompleteProlog();
                Log::Info("On Complete Prolog!");
            }
            break;
        case Group::CorrectChoice:
            // The end of a clip that does not belong to this group must not finish the result.
            if (GroupHoldsClip(*group, clip)) {
                Log::Info("OnComplete Result Animation!");
                CompleteResult(true);
            }
            break;
        case Group::WrongChoice:
            if (GroupHoldsClip(*group, clip)) {
                Log::Info("OnComplete Result Animation!");
                // When all answers are correct, the wrong branch is a win too and may lead into
                // the post story.
                CompleteResult(AllCorrect());
            }
            break;
        default:
            break;
    }
}

void LevelProcessorStandart::CompleteResult(bool withPostStory) {
    // A looping ending reports its end once.
    if (m_resultComplete) return;
    m_resultComplete = true;
    if (withPostStory)
        LoadPostStoryOrCompleteResultAnimation();
    else
        CompleteResultAnimation();
}

// First step of the event path: the base class passes the event's name on through OnRaisedEvent,
// which brings it to OnAnimationEvent below as well as to outside listeners.
void LevelProcessorStandart::OnSkeletonEvent(const std::string& clip, const SkeletonEvent& e) {
    OnRaisedEventAnimation(clip, e);
}

void LevelProcessorStandart::OnAnimationEvent(const std::string& name) {
    if (m_FadeOut && name == "pb_action") LevelUi::ShowFade(0.75f, 0.1f, 0.25f);
}

void LevelProcessorStandart::StartMainScene() {
    const auto* group = CurrentGroup();
    if (!group) return;
    int next = m_clipIterator + 1;
    // Stays inside the group: with two clips, index 0 leads to 1, but from index 1 nothing
    // happens. StartClip would instead take index 2 as the end of the group and start the next
    // one.
    if (next < static_cast<int>(group->Animations.size())) StartClip(next);
}

void LevelProcessorStandart::StartCorrectAnimation() {
    int g = FindGroup(Group::CorrectChoice);
    if (g >= 0) {
        // Both indexes move together, because StartClip reads the clips from m_currentGroup but
        // counts on from m_groupIterator when the group runs out.
        m_currentGroup = g;
        m_groupIterator = g;
    }
    m_clipIterator = 0;
    m_resultComplete = false;
    // Set before the event below, so that listeners already see the win under way. The event in
    // turn precedes StartClip, because a clip that cannot play finishes the result inside that
    // call.
    SetInFinalCorrectAnimation(true);
    BeginFinalAnimation();
    if (g >= 0) {
        StartClip(0);
    } else {
        Log::Error("LEVEL PROCESSOR STANDART: the stage has no CorrectChoice group; the result ends at once");
        CompleteResult(true);
    }
    LevelUi::SpeedUpMoneyCounter(1000.0f, 1.5f);
}

// The name selects a group, not a clip: play starts at the group's first clip. With the groups {a}
// and {b}, "b" picks the second, while an empty name or "c" picks the first. If several groups
// hold the name, the last one is taken, since the search does not stop at a match.
void LevelProcessorStandart::StartWrongAnimation(const std::string& anim) {
    int chosen = FindGroup(Group::WrongChoice);
    if (!anim.empty()) {
        int holder = -1;
        if (auto* groups = Groups())
            for (size_t i = 0; i < groups->size(); ++i)
                if ((*groups)[i].Group == Group::WrongChoice && GroupHoldsClip((*groups)[i], anim))
                    holder = static_cast<int>(i);
        if (holder >= 0)
            chosen = holder;
        else if (chosen >= 0)
            // An answer clip no wrong group holds plays the first wrong group: the level must not hang.
            Log::Warning("LEVEL PROCESSOR STANDART: no WrongChoice group holds the clip '" + anim +
                         "'; the first WrongChoice group plays");
    }
    if (chosen >= 0) {
        m_currentGroup = chosen;
        m_groupIterator = chosen;
    }
    m_clipIterator = 0;
    // Cleared for each answer, so that a new result can be reported after an earlier one in the
    // same stage.
    m_resultComplete = false;
    BeginFinalAnimation();
    if (chosen >= 0) {
        StartClip(0);
    } else {
        Log::Error("LEVEL PROCESSOR STANDART: the stage has no WrongChoice group; the result ends at once");
        CompleteResult(AllCorrect());
    }
    if (AllCorrect()) {
        SetInFinalCorrectAnimation(true);
        LevelUi::SpeedUpMoneyCounter(1000.0f, 1.5f);
    }
}

// With the stage and group gone, CurrentGroup() is null, and StartMainScene() does nothing until
// another stage starts.
void LevelProcessorStandart::Clear() {
    OnRaisedEvent.Remove(this, &LevelProcessorStandart::OnAnimationEvent);
    ClearSkeleton();
    m_currentStage = nullptr;
    m_currentGroup = -1;
    m_clipIterator = 0;
}

// The skeleton may outlive this component, so its handlers are removed here; the pose and the
// active state are left as they are.
void LevelProcessorStandart::OnDestroy() {
    if (SkeletonAnimation* s = m_currentSkeleton.Get()) {
        s->OnComplete.Remove(this, &LevelProcessorStandart::OnCompleteAnimation);
        s->OnEvent.Remove(this, &LevelProcessorStandart::OnSkeletonEvent);
    }
}

}  // namespace tp
