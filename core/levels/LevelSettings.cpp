/*
 * Binds the level description's fields to their names in the scene data, with one Fields method
 * per nested struct, and offers two small lookups over the result. The name strings are the data
 * format, so changing one stops existing scenes from filling that field.
 */
#include "core/levels/LevelSettings.h"

#include "platform/ComponentRegistry.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelSettings);

void LevelSettings::AnimationClip::Fields(FieldReader& f) {
    f("Skeleton", Skeleton);
    f("clip", clip);
    f("loop", loop);
}

void LevelSettings::AnimationClipGroup::Fields(FieldReader& f) {
    f("Group", Group);
    f("Animations", Animations);
}

void LevelSettings::StageSettings::Fields(FieldReader& f) {
    f("needFlash", needFlash);
    f("ClipGroups", ClipGroups);
}

void LevelSettings::AnswerData::Fields(FieldReader& f) {
    f("isCorrect", isCorrect);
    f("clipFail", clipFail);
    f("clipCorrect", clipCorrect);
    f("sprite", sprite);
}

void LevelSettings::Answer::Fields(FieldReader& f) {
    f("alwaysFirstFails", alwaysFirstFails);
    f("allCorrect", allCorrect);
    f("Data", Data);
}

void LevelSettings::Fields(FieldReader& f) {
    f("LevelType", LevelType);
    f("InsideDevice", InsideDevice);
    f("targetHint", targetHint);
    f("LevelAnswer", LevelAnswer);
    f("Settings", Settings);
}

// Scans in list order, so the earlier of two groups of one kind wins. The pointer refers into the
// vector and is valid only until the list changes.
LevelSettings::AnimationClipGroup* LevelSettings::FindGroup(eAnimationGroup group) {
    for (auto& g : Settings.ClipGroups)
        if (g.Group == group) return &g;
    return nullptr;
}

const char* LevelSettings::LevelTypeName(eLevelType t) {
    // Indexed by the enum's value, so the order must match eLevelType.
    static const char* names[] = {"StandartButtons", "StandartValves", "PhysicValves", "PhysicValvesWater2D", "Flappy",
                                  "Pipes", "FlappyPixel", "ChatMaster", "Scissors", "Flow", "Painter", "CirclesOver",
                                  "CirclesPipes"};
    int i = static_cast<int>(t);
    // A new type needs a name above and a higher bound here; 13 now gives "Unknown".
    return (i >= 0 && i <= 12) ? names[i] : "Unknown";
}

}  // namespace tp
