#pragma once
/// The level framework's calls into the interface, the analytics and the screen effects, in one
/// place. Each forwards to the persistent manager when it exists; without one (a bare test world)
/// the call is dropped, so level code never has to check.
#include <functional>
#include <string>

#include "core/levels/LevelSettings.h"
#include "platform/Math.h"

namespace tp {

namespace LevelUi {
void SpeedUpMoneyCounter(float speed, float seconds);
void ShowGameLevelButtons();
void HideGameLevelButtons(bool immediate);
void RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correct,
                     std::function<void(const std::string&)> wrong);
void RegisterKeyPressHandler(std::function<void(int)> key);
void ShowTopButtons();
void HideTopButtons();
void ShowProgressBar();
void HideProgressBar();
void ShowResultOnButtons(bool result);
void ShowFailResult();
void ShowFade(float inTime, float innerTime, float outTime);
void ShowFlash();
void ShowFlappyMenu();
void HideFlappyText();
/// Flies `count` coins from a world position to the named interface target.
void CatchCurrency(int count, Vec2 from, const std::string& target);
}  // namespace LevelUi

namespace LevelAnalytics {
void SendLevelProgress(bool answer);
void SendAnalyticsStartLevelProlog();
void SendAnalyticsStartLevelEpilog();
}  // namespace LevelAnalytics

}  // namespace tp
