#pragma once
/// A level scene's own description: what kind of level it is (which picks its controller) and,
/// for the animation-choice levels, which clips play in which situation and which answers are right.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class LevelSettings : public Component {
public:
    enum class eLevelType {
        StandartButtons = 0,
        StandartValves = 1,
        PhysicValves = 2,
        PhysicValvesWater2D = 3,
        Flappy = 4,
        Pipes = 5,
        FlappyPixel = 6,
        ChatMaster = 7,
        Scissors = 8,
        Flow = 9,
        Painter = 10,
        CirclesOver = 11,
        CirclesPipes = 12,
    };
    enum class eAnimationGroup { Flashback = 0, Prolog = 1, CorrectChoice = 2, WrongChoice = 3, LeftChoice = 4, RightChoice = 5, Custom = 6 };

    struct AnimationClip {
        /// The skeletal animation that plays the clip.
        Ref<SkeletonAnimation> Skeleton;
        std::string clip;
        bool loop = false;
        void Fields(FieldReader& f);
    };
    struct AnimationClipGroup {
        eAnimationGroup Group = eAnimationGroup::Flashback;
        /// Played in order.
        std::vector<AnimationClip> Animations;
        void Fields(FieldReader& f);
    };
    struct StageSettings {
        bool needFlash = false;
        std::vector<AnimationClipGroup> ClipGroups;
        void Fields(FieldReader& f);
    };
    struct AnswerData {
        bool isCorrect = false;
        /// Clip played when this answer is given wrongly / rightly.
        std::string clipFail;
        std::string clipCorrect;
        /// Resource path of the answer's quiz-button picture.
        std::string sprite;
        void Fields(FieldReader& f);
    };
    struct Answer {
        /// The first answer given is wrong, whichever it is; the other one is then right.
        bool alwaysFirstFails = false;
        /// Every answer counts as right.
        bool allCorrect = false;
        /// One per answer button, in button order.
        std::vector<AnswerData> Data;
        void Fields(FieldReader& f);
    };

    eLevelType LevelType = eLevelType::StandartButtons;
    bool InsideDevice = false;
    Ref<Transform> targetHint;
    Answer LevelAnswer;
    StageSettings Settings;

    void Fields(FieldReader& f) override;

    /// The first group of that kind, or nullptr.
    AnimationClipGroup* FindGroup(eAnimationGroup group);
    static const char* LevelTypeName(eLevelType t);
};

}  // namespace tp
