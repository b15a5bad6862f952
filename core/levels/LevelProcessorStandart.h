#pragma once
/// The processor of the animation-choice levels: a level told by skeletal clips. The scene's
/// LevelSettings lists clip groups (flashback, prologue, correct and wrong endings); the
/// processor plays them in order, reports the prologue's end when the prologue clip ends, and,
/// once an answer is given, plays the matching ending and reports its end.
#include <string>
#include <vector>

#include "core/levels/LevelProcessorBase.h"
#include "platform/GameObject.h"

namespace tp {

class LevelProcessorStandart : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;
    using Group = LevelSettings::eAnimationGroup;

    /// Fade the screen on the animation event "pb_action".
    bool m_FadeOut = false;
    /// Above 0 (and without a custom prologue hook): the prologue ends this many seconds after
    /// the stage starts, unless it ended earlier.
    float m_CustomCompleteTime = 0.0f;
    /// Objects whose custom prologue handlers (ICustomPrologHandler) get the action that starts
    /// the first group, in place of starting it at once.
    std::vector<Ref<GameObject>> m_CustomPrologHandler;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

    void StartLevel(LevelSettings* ls) override;
    /// The next clip of the current group (for example a waiting loop); nothing past the last.
    void StartMainScene() override;
    void StartCorrectAnimation() override;
    /// `anim`: the wrong-answer clip to play, or "" for the first wrong group.
    void StartWrongAnimation(const std::string& anim) override;
    void Clear() override;

    /// The kind's name ("Prolog", "WrongChoice"...).
    static const char* GroupName(Group g);

    // What is playing, for the scene's tools and tests.
    SkeletonAnimation* CurrentSkeleton() const { return m_currentSkeleton.Get(); }
    /// nullptr before the stage starts.
    const LevelSettings::AnimationClipGroup* CurrentGroup() const;
    const LevelSettings::AnimationClip* CurrentClip() const;
    int GroupIterator() const { return m_groupIterator; }
    int ClipIterator() const { return m_clipIterator; }
    bool IsPrologComplete() const { return m_prologComplete; }

private:
    Task WaitAndStartStage();
    Task DelayedComplete();
    void StartStage();
    void StartGroup(int g);
    void StartClip(int i);
    void ClearSkeleton();
    void OnCompleteAnimation(const std::string& clip);
    void OnSkeletonEvent(const std::string& clip, const SkeletonEvent& e);
    void OnAnimationEvent(const std::string& name);
    std::vector<LevelSettings::AnimationClipGroup>* Groups() const;
    /// Index of the first group of that kind, or -1.
    int FindGroup(Group g) const;
    bool GroupHoldsClip(const LevelSettings::AnimationClipGroup& g, const std::string& clip) const;
    bool AllCorrect() const;
    /// The end of the answer's animation, once per answer.
    void CompleteResult(bool withPostStory);

    LevelSettings::StageSettings* m_currentStage = nullptr;
    /// Index in the stage's groups of the group being played, -1 for none.
    int m_currentGroup = -1;
    int m_groupIterator = 0;
    int m_clipIterator = 0;
    Ref<SkeletonAnimation> m_currentSkeleton;
    bool m_prologComplete = false;
    bool m_playProlog = true;
    bool m_resultComplete = false;
    CoroutineHandle m_waitStage;
    CoroutineHandle m_delayedComplete;
};

}  // namespace tp
