#pragma once
/// A small data-driven level processor for the level-flow test scenes: it plays a timed
/// prologue, answers the animation-choice controller with timed result "animations" (the
/// "pb_action" event half-way), and on valve levels wins on one valve index and fails on the
/// others through the fixed fail sequence. It stands in for real level rules in tests and in
/// scripted runs of the test chapters.
#include <string>

#include "core/levels/LevelProcessorBase.h"

namespace tp {

class LevelProcessorScripted : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    /// Seconds of prologue before the prologue completes.
    float prologSeconds = 0.5f;
    /// Seconds of an answer's or a win's final animation.
    float resultSeconds = 1.0f;
    /// The valve index that wins a valve level; any other index fails it.
    int winHandle = 0;
    /// "win" or "fail": the stage ends by itself `autoSeconds` after the main scene starts.
    std::string autoResult;
    float autoSeconds = 1.0f;

    void Fields(FieldReader& f) override;

    void StartLevel(LevelSettings* ls) override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void StartCorrectAnimation() override;
    void StartWrongAnimation(const std::string& anim) override;
    void Clear() override;

    /// Wins the stage as a valve level does: final animation, progress true, then completion.
    void Win();
    /// Fails the stage through the fixed fail sequence.
    void Fail() { WaitAndFail(); }
    /// The main scene has started: the stage is playable.
    bool MainSceneStarted() const { return m_mainSceneStarted; }

protected:
    void OnClickHandler(int handler) override;

private:
    Task PrologSequence();
    Task AutoSequence();
    Task WinSequence();
    Task ResultSequence(bool correct);
    /// The first clip of the first group of that kind, for the log ("" without one).
    std::string FirstClip(LevelSettings::eAnimationGroup group) const;
    bool m_mainSceneStarted = false;
};

}  // namespace tp
