// The analytics controller's level reports: the funnel steps, the start and finish of a level, the
// level progress and the level's play timer.
#include "analytics/AnalyticsController.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/MDebug.h"
#include "core/levels/LevelControllerBase.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {
namespace {
// The flags travel as text in this spelling; std::to_string would turn them into 1 and 0.
const char* Bool(bool b) { return b ? "True" : "False"; }

/// What the three level events share about the current level.
struct LevelFacts {
    int level = 0;  // counted from 1
    std::string levelType = "None";
    bool first = false, middle = false, last = false;
    std::string name;
    int stage = 0;
};

// Reads the game's state anew at each call, so an event must be queued before the game moves on to
// another level. Without a game manager the defaults stand: level 0, type "None", all flags false.
LevelFacts Facts() {
    LevelFacts f;
    GameManager* gm = GameManager::Instance();
    if (!gm) return f;
    f.level = gm->UserProgress().LevelCurrent() + 1;
    // The controller and its handler may both be absent, for instance before a level is loaded;
    // the type is then the name of eHandlerType::None.
    LevelControllerBase* c = gm->LevelController.get();
    LevelUserHandlerBase* h = c ? c->LevelUserHandler() : nullptr;
    f.levelType = LevelUserHandlerBase::HandlerTypeName(h ? h->HandlerType() : LevelUserHandlerBase::eHandlerType::None);
    if (auto info = gm->CurrentLevelInfo) {
        f.first = info->LevelInChapter == 0;
        // LevelInChapter counts from 0: entry 2 of 3 is the last, as 3 == 2 + 1. In a chapter of
        // one level the same entry is also the first.
        f.last = info->LevelCountInChapter() == info->LevelInChapter + 1;
        f.name = info->LevelName();
        f.stage = info->StageInLevel;
    }
    f.middle = !f.first && !f.last;
    return f;
}

// The order is a contract: the sender names these values by position, so moving one would report
// it under another's name.
std::vector<std::string> LevelValues(const LevelFacts& f) {
    return {std::to_string(f.level), f.levelType, Bool(f.first), Bool(f.middle), Bool(f.last), f.name,
            std::to_string(f.stage)};
}
}  // namespace

// The name is sent as step_str beside the enum's number as step_num, so changing either changes
// the reported data.
const char* AnalyticsController::LevelStepName(LevelStep step) {
    switch (step) {
        case LevelStep::Prolog: return "Prolog";
        case LevelStep::PlayGame: return "PlayGame";
        case LevelStep::Epilogue: return "Epilogue";
        case LevelStep::Complete: return "Complete";
        case LevelStep::Termo: return "Termo";
        case LevelStep::RateMe: return "RateMe";
        case LevelStep::Leaderboard: return "Leaderboard";
        case LevelStep::Interstitial: return "Interstitial";
        case LevelStep::Reward: return "Reward";
        case LevelStep::Loading: return "Loading";
    }
    return "Prolog";
}

void AnalyticsController::SendLevelStep(LevelStep step) {
    LevelFacts f = Facts();
    std::string playTime;
    // Only Complete has a play time. For the other steps the text stays empty, which keeps its
    // place in the list but leaves the parameter out.
    if (step == LevelStep::Complete) {
        // Looks at the existing timer and does not go through GetLevelPlayTimer, so reporting
        // never creates one. Without a timer "0" is sent; fractions are cut, 12.5 gives "12".
        LevelPlayTimer* t = m_levelPlayTimer.Get();
        playTime = std::to_string(static_cast<int>(t ? t->LevelPlayTime() : 0.0f));
        MDebug::LogTag(MDebug::TAG_LEVEL_STEP, "playTime: " + playTime);
    }
    SendEventParams(Constants::ANALYTICS_EVENT_NAME_LEVEL_FUNNEL,
                    {std::to_string(f.level), f.levelType, Bool(f.first), Bool(f.middle), Bool(f.last),
                     LevelStepName(step), std::to_string(static_cast<int>(step)), playTime, f.name,
                     std::to_string(f.stage)});
    MDebug::LogTag(MDebug::TAG_LEVEL_STEP, "level: " + std::to_string(f.level) + "  handlerType: " + f.levelType +
                                               "  step: " + LevelStepName(step));
}

// Both checks come before the first event, so a refused start queues neither "level_start" nor the
// PlayGame step.
void AnalyticsController::SendAnalyticsStartPlayLevel() {
    GameManager* gm = GameManager::Instance();
    LevelControllerBase* c = gm ? gm->LevelController.get() : nullptr;
    if (!c) {
        Log::Error("GAME MANAGER: Send Level Playtime: LevelController is null!");
        return;
    }
    if (!c->LevelUserHandler()) {
        Log::Error("GAME MANAGER: Send Level Playtime: LevelUserHandler is null!");
        return;
    }
    Log::Info("GAME MANAGER: SendAnalytics Start Level!");
    SendEventParams(Constants::ANALYTICS_EVENT_NAME_LEVEL_START, LevelValues(Facts()));
    SendLevelStep(LevelStep::PlayGame);
}

void AnalyticsController::SendAnalyticsCompleteLevel() {
    MDebug::LogTag(MDebug::TAG_LEVEL_STEP, "----------------------------");
    LevelFacts f = Facts();
    SendEventParams(Constants::ANALYTICS_EVENT_NAME_LEVEL_FINISH, LevelValues(f));
    // The level counts from 1 here, so this matches a stored LevelCurrent of 14.
    if (f.level == 15) SendEvent(Constants::ANALYTICS_EVENT_NAME_LEVEL_FINISH_15);
    if (f.level == 30) SendEvent(Constants::ANALYTICS_EVENT_NAME_LEVEL_FINISH_30);
    // Gathers the facts again, so the current level must not change before this call, or the step
    // would describe another level than the finish.
    SendLevelStep(LevelStep::Complete);
}

void AnalyticsController::SendLevelProgress(bool answer) {
    GameManager* gm = GameManager::Instance();
    int level = gm ? gm->UserProgress().LevelCurrent() : 0;
    // Level and answer share one number: level 7 gives 15 with the answer and 14 without, so half
    // of it, rounded down, is the level and an odd value means yes. Without a game manager the
    // level counts as 0.
    SendEventParams(Constants::ANALYTICS_EVENT_LEVELS_PROGRESS, {std::to_string(2 * level + (answer ? 1 : 0))});
}

LevelPlayTimer* AnalyticsController::GetLevelPlayTimer() {
    // Also true once the timer has gone with its scene; a new one is then made in the current
    // world. Callers must expect null when there is no world.
    if (!m_levelPlayTimer) {
        World* w = World::Current();
        if (!w) return nullptr;
        // Not parented: the timer belongs to the scene now current and goes with it.
        m_levelPlayTimer = w->CreateObject("timer")->AddComponent<LevelPlayTimer>();
    }
    return m_levelPlayTimer.Get();
}

void AnalyticsController::StartLevelPlayTimer(std::source_location loc) {
    // The default argument is evaluated at the call, so the log names the method that started the
    // timer and not this one.
    MDebug::LogTag(MDebug::TAG_LEVEL_STEP, MDebug::GetMethodName(loc));
    if (LevelPlayTimer* t = GetLevelPlayTimer()) t->StartTimer();
}

void AnalyticsController::ResetLevelPlayTimer() {
    // Creates the timer when there is none, as starting does, but does not set it running.
    if (LevelPlayTimer* t = GetLevelPlayTimer()) t->ResetTimer();
}

}  // namespace tp
