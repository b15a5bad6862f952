/*
 * Passes requests from level code on to the interface, coin effect and analytics managers. The
 * instance is looked up anew on each call, so nothing here keeps a pointer to a manager that may
 * go away. A call made while its manager is absent is not queued for later.
 */
#include "core/levels/LevelUi.h"

#include "analytics/AnalyticsController.h"
#include "ui/CameraFXController.h"
#include "ui/UIManager.h"
#include "ui/UIPanelMoneyCounter.h"

namespace tp {
namespace LevelUi {
namespace {
// Runs the functor before returning and does not store it, which is why the lambdas below may
// capture their caller's parameters by reference.
template <class F>
void WithUi(F&& f) {
    if (UIManager* ui = UIManager::Instance()) f(*ui);
}
}  // namespace

void SpeedUpMoneyCounter(float speed, float seconds) {
    WithUi([&](UIManager& ui) {
        // The counter is checked apart from the manager, since the interface can exist without
        // one.
        if (UIPanelMoneyCounter* c = ui.MoneyCounter()) c->SetCounterSpeed(speed, seconds);
    });
}
void ShowGameLevelButtons() { WithUi([](UIManager& ui) { ui.ShowGameLevelButtons(); }); }
void HideGameLevelButtons(bool immediate) { WithUi([&](UIManager& ui) { ui.HideGameLevelButtons(immediate); }); }
// The answer is passed on by reference, so it is the caller's own object. The callbacks are moved
// out only when a manager exists; otherwise they are destroyed on return without having run.
void RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correct,
                     std::function<void(const std::string&)> wrong) {
    WithUi([&](UIManager& ui) { ui.RegisterButtons(answer, std::move(correct), std::move(wrong)); });
}
void RegisterKeyPressHandler(std::function<void(int)> key) {
    WithUi([&](UIManager& ui) { ui.RegisterKeyPressHandler(std::move(key)); });
}
void ShowTopButtons() { WithUi([](UIManager& ui) { ui.ShowTopButtons(); }); }
void HideTopButtons() { WithUi([](UIManager& ui) { ui.HideTopButtons(); }); }
void ShowProgressBar() { WithUi([](UIManager& ui) { ui.ShowProgressBar(); }); }
void HideProgressBar() { WithUi([](UIManager& ui) { ui.HideProgressBar(); }); }
void ShowResultOnButtons(bool result) { WithUi([&](UIManager& ui) { ui.ShowResultOnButtons(result); }); }
void ShowFailResult() { WithUi([](UIManager& ui) { ui.ShowFailResult(); }); }
void ShowFade(float inTime, float innerTime, float outTime) {
    WithUi([&](UIManager& ui) { ui.ShowFade(inTime, innerTime, outTime); });
}
void ShowFlash() { WithUi([](UIManager& ui) { ui.ShowFlash(); }); }
void ShowFlappyMenu() { WithUi([](UIManager& ui) { ui.ShowFlappyMenu(); }); }
void HideFlappyText() { WithUi([](UIManager& ui) { ui.HideFlappyText(); }); }
// This bypasses WithUi and depends on the camera effects instance alone, so it does not need a
// UIManager.
void CatchCurrency(int count, Vec2 from, const std::string& target) {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->CatchCurrency(count, from, target, nullptr);
}
}  // namespace LevelUi

namespace LevelAnalytics {
namespace {
// The same guard as WithUi, for the analytics instance.
template <class F>
void WithAnalytics(F&& f) {
    if (AnalyticsController* ac = AnalyticsController::Instance()) f(*ac);
}
}  // namespace
void SendLevelProgress(bool answer) { WithAnalytics([&](AnalyticsController& ac) { ac.SendLevelProgress(answer); }); }
void SendAnalyticsStartLevelProlog() { WithAnalytics([](AnalyticsController& ac) { ac.SendAnalyticsStartLevelProlog(); }); }
void SendAnalyticsStartLevelEpilog() { WithAnalytics([](AnalyticsController& ac) { ac.SendAnalyticsStartLevelEpilog(); }); }
}  // namespace LevelAnalytics
}  // namespace tp
