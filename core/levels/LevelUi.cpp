#include "core/levels/LevelUi.h"

#include "analytics/AnalyticsController.h"
#include "platform/Log.h"

// The interface's panels and effects are not there yet: these calls only leave a trace.
namespace tp {
namespace LevelUi {
void SpeedUpMoneyCounter(float, float) {}
void ShowGameLevelButtons() { Log::Debug("LEVEL UI: ShowGameLevelButtons"); }
void HideGameLevelButtons(bool) { Log::Debug("LEVEL UI: HideGameLevelButtons"); }
void RegisterButtons(LevelSettings::Answer&, std::function<void()>, std::function<void(const std::string&)>) {}
void RegisterKeyPressHandler(std::function<void(int)>) {}
void ShowTopButtons() {}
void HideTopButtons() {}
void ShowProgressBar() {}
void HideProgressBar() {}
void ShowResultOnButtons(bool) {}
void ShowFailResult() { Log::Debug("LEVEL UI: ShowFailResult"); }
void ShowFade(float, float, float) {}
void ShowFlash() {}
void ShowFlappyMenu() {}
void HideFlappyText() {}
void CatchCurrency(int, Vec2, const std::string&) {}
}  // namespace LevelUi

namespace LevelAnalytics {
void SendLevelProgress(bool answer) {
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendLevelProgress(answer);
}
void SendAnalyticsStartLevelProlog() {}
void SendAnalyticsStartLevelEpilog() {}
}  // namespace LevelAnalytics
}  // namespace tp
