// The analytics controller's level reports: the funnel steps, the start and finish of a level and
// the level's play timer.
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/MDebug.h"
#include "core/levels/LevelControllerBase.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {
namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }

std::string HandlerName(GameManager* gm) {
    LevelControllerBase* c = gm ? gm->LevelController.get() : nullptr;
    LevelUserHandlerBase* h = c ? c->LevelUserHandler() : nullptr;
    return LevelUserHandlerBase::HandlerTypeName(h ? h->HandlerType() : LevelUserHandlerBase::eHandlerType::None);
}
}  // namespace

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
    GameManager* gm = GameManager::Instance();
    auto info = gm ? gm->CurrentLevelInfo : nullptr;
    int number = gm ? gm->UserProgress().LevelCurrent() + 1 : 0;
    std::string playTime = "0";
    if (step == LevelStep::Complete)
        if (LevelPlayTimer* t = m_levelPlayTimer.Get()) playTime = std::to_string(static_cast<int>(t->LevelPlayTime()));
    SendEventParams("level_funnel", {std::to_string(number), HandlerName(gm), Bool(info && info->IsFirstLevelInChapter()),
                                     Bool(info && info->IsLastLevelInChapter()), LevelStepName(step),
                                     std::to_string(static_cast<int>(step)), playTime, info ? info->LevelName() : "",
                                     std::to_string(info ? info->StageInLevel : 0)});
}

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
    auto info = gm->CurrentLevelInfo;
    bool first = info && info->IsFirstLevelInChapter(), last = info && info->IsLastLevelInChapter();
    SendEventParams("level_start", {std::to_string(gm->UserProgress().LevelCurrent() + 1), HandlerName(gm), Bool(first),
                                    Bool(!first && !last), Bool(last), info ? info->LevelName() : "",
                                    std::to_string(info ? info->StageInLevel : 0)});
    SendLevelStep(LevelStep::PlayGame);
}

void AnalyticsController::SendAnalyticsCompleteLevel() {
    GameManager* gm = GameManager::Instance();
    auto info = gm ? gm->CurrentLevelInfo : nullptr;
    int number = gm ? gm->UserProgress().LevelCurrent() + 1 : 0;
    MDebug::LogTag(MDebug::TAG_LEVEL_STEP, "Complete level " + std::to_string(number));
    bool first = info && info->IsFirstLevelInChapter(), last = info && info->IsLastLevelInChapter();
    SendEventParams("level_finish", {std::to_string(number), HandlerName(gm), Bool(first), Bool(!first && !last),
                                     Bool(last), std::to_string(info ? info->StageInLevel : 0)});
    if (number == 15) SendEvent("level_finish_15");
    if (number == 30) SendEvent("level_finish_30");
    SendLevelStep(LevelStep::Complete);
}

LevelPlayTimer* AnalyticsController::PlayTimer() {
    if (!m_levelPlayTimer) {
        World* w = World::Current();
        if (!w) return nullptr;
        m_levelPlayTimer = w->CreateObject("timer")->AddComponent<LevelPlayTimer>();
    }
    return m_levelPlayTimer.Get();
}

void AnalyticsController::StartLevelPlayTimer(std::source_location loc) {
    MDebug::LogTag(MDebug::TAG_LEVEL_STEP, MDebug::GetMethodName(loc));
    if (LevelPlayTimer* t = PlayTimer()) t->StartTimer();
}

void AnalyticsController::ResetLevelPlayTimer() {
    if (LevelPlayTimer* t = PlayTimer()) t->ResetTimer();
}

}  // namespace tp
