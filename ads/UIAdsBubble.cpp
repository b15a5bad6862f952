/*
 * Floats a clickable bubble around its own rectangle and trades a tap for a rewarded ad. Init
 * picks the state: hidden, waiting for an ad, or visible with a bubble type chosen by
 * SelectBubble. Update calls Init again once an ad is ready, and moves the visible bubble along
 * straight legs or a spline that is extended as it runs out. A tap stops the movement; a watched
 * ad runs the type's OnClick scene event, a failed one lets the bubble move on. The levels of the
 * last show and click are kept in Preferences and space out later appearances.
 */
#include "ads/UIAdsBubble.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsManager.h"
#include "ads/UIButtonHint.h"
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/ui/BezierSpline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"
#include "ui/UIMoneyFlyAnimation.h"
#include "ui/UIPanelMoneyCounter.h"

namespace tp {

TP_REGISTER_COMPONENT(UIAdsBubble);
TP_ANIMATION_EVENT(UIAdsBubble, DoSkip);
TP_ANIMATION_EVENT(UIAdsBubble, DoX2Bonus);
TP_ANIMATION_EVENT(UIAdsBubble, InitSkip);
TP_ANIMATION_EVENT(UIAdsBubble, InitX2Bonus);

namespace {

// A vector too short to normalise gives zero, which avoids a division by almost nothing.
Vec2 Unit(Vec2 v) {
    float l = v.Length();
    return l <= 0.00001f ? Vec2{0, 0} : Vec2{v.x / l, v.y / l};
}

int CurrentLevel() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->UserProgress().LevelCurrent() : 0;
}

UIPanelMoneyCounter* Counter() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->MoneyCounter() : nullptr;
}

}  // namespace

void UIAdsBubble::BubbleType::Fields(FieldReader& f) {
    f("OnInit", OnInit);
    f("OnClick", OnClick);
    f("View", View);
}

void UIAdsBubble::Fields(FieldReader& f) {
    f("bubble", bubble);
    f("speed", speed);
    f("path", path);
    int m = static_cast<int>(mode);
    f("mode", m);
    // Any value other than 1 falls back to EdgePingPong, so unknown data cannot leave an invalid
    // mode.
    mode = m == 1 ? Mode::Spline : Mode::EdgePingPong;
    f("pointCount", pointCount);
    f("x2Label", x2Label);
    f("bubbleFader", bubbleFader);
    f("x2FlyPrefab", x2FlyPrefab);
    f("types", types);
}

void UIAdsBubble::Awake() {
    if (ui::Button* b = bubble.Get()) b->onClick.AddListener(this, &UIAdsBubble::OnClickBubble);
    // Speed divides every travel time, so it must be positive; written this way the test also
    // catches NaN.
    if (!(speed > 0)) {
        Log::Error("UI ADS BUBBLE: the speed must be above 0; it takes 200");
        speed = 200.0f;
    }
    if (pointCount < 1) pointCount = 1;
}

void UIAdsBubble::AreaCorners(Vec2& min, Vec2& max) const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    Rect r = rt ? rt->GetRect() : Rect{};
    min = {r.x, r.y};
    max = {r.xMax(), r.yMax()};
}

Vec2 UIAdsBubble::BubbleLocal() const {
    ui::Button* b = bubble.Get();
    return b ? GetTransform()->InverseTransformPoint(b->GetTransform()->Position()) : Vec2{0, 0};
}

void UIAdsBubble::SetBubbleLocal(Vec2 p) {
    if (ui::Button* b = bubble.Get()) b->GetTransform()->SetPosition(GetTransform()->TransformPoint(p));
}

void UIAdsBubble::AddSplinePoint(Vec2 local) {
    if (BezierSpline* s = path.Get()) s->AddPoint(GetTransform()->TransformPoint(local));
}

void UIAdsBubble::RebuildSpline() {
    if (BezierSpline* s = path.Get()) s->AutoConstructSpline();
}

// Runs again from Update when an ad becomes ready, so each check is repeated then. An active money
// bonus is tested first, as it rules the bubble out whether or not an ad is there.
void UIAdsBubble::Init() {
    if (ui::Text* t = x2Label.Get()) t->SetColor(t->GetColor().WithAlpha(0));
    UIPanelMoneyCounter* counter = Counter();
    if (counter && counter->HasBonus()) {
        state = State::Hidden;
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->IsRewardAdsReady()) {
        if (ui::Button* b = bubble.Get()) b->GetGameObject()->SetActive(false);
        state = State::WaitAds;
        return;
    }
    state = State::Visible;
    SelectBubble();
    // SelectBubble can turn the Visible state set above into Hidden; going on would fade in and
    // report a bubble that is not shown.
    if (state == State::Hidden) return;
    if (currentBubble >= 0) InvokeSceneEvent(types[static_cast<size_t>(currentBubble)].OnInit);
    if (ui::Button* b = bubble.Get()) b->GetGameObject()->SetActive(true);
    if (CanvasGroup* g = bubbleFader.Get()) {
        UIAnim::FadeGroup(g, 0.0f, 0.0f);
        UIAnim::FadeGroup(g, 1.0f, 0.2f);
    }
    current.point = BubbleLocal();
    current.side = RectSide::Bottom;
    current.direction = Unit(Random::InsideUnitCircle());
    current = getNextPoint(current);
    // The start point plus pointCount + 2 more are added, and current ends as the last of them.
    // Update relies on this: it takes current as the end of the curve.
    if (mode == Mode::Spline && path) {
        AddSplinePoint(current.point);
        for (int i = 0; i < pointCount + 2; ++i) {
            next = getNextPointSpline(current);
            AddSplinePoint(next.point);
            current = next;
        }
        RebuildSpline();
        time = 0.0f;
        totalTime = path->Length() / speed;
    }
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent("bubble_was_appeared");
}

void UIAdsBubble::SelectBubble() {
    for (BubbleType& t : types)
        if (GameObject* v = t.View.Get()) v->SetActive(false);
    UIButtonHint::HideByLogic = false;
    GameSettings* gs = GameSettings::Instance();
    int L = CurrentLevel();
    bool coins = gs && gs->MoneyCounting;
    currentBubble = coins ? 0 : 1;
    bool show = gs && gs->Bubble.Enabled && L >= gs->Bubble.FirstLevel;
    if (show && gs) {
        // Example: last shown on level 10 with LevelsHideAfterShow 2 hides levels 11 and 12 and
        // allows 13. Replaying level 10 itself is not blocked.
        int lastShow = Preferences::GetInt("lastBubbleLevelShow", -1);
        if (lastShow < L && L <= lastShow + gs->Bubble.LevelsHideAfterShow) show = false;
        int click = Preferences::GetInt("lastBubbleLevelClick", -10);
        if (click > L) click = -10;  // progress was reset: an old click does not count
        if (click < L && L <= click + gs->Bubble.LevelsHideAfterClick) show = false;
        if (coins ? L < 1 : L < 5) show = false;
    }
    // Must come before types is indexed below. The -1 makes Init and the click handler skip their
    // scene events.
    if (currentBubble >= static_cast<int>(types.size())) {
        if (show) Log::Error("UI ADS BUBBLE: no bubble type " + std::to_string(currentBubble) + " in the data; no bubble");
        show = false;
        currentBubble = -1;
    }
    if (!show) {
        state = State::Hidden;
        if (ui::Button* b = bubble.Get()) b->GetGameObject()->SetActive(false);
        return;
    }
    // Reached only when the bubble does show, so a level without it does not lengthen the pause.
    Preferences::SetInt("lastBubbleLevelShow", L);
    if (GameObject* v = types[static_cast<size_t>(currentBubble)].View.Get()) v->SetActive(true);
}

// Writes the segment's line as Ax + By + C = 0 and solves for the distance t along the ray.
// Example: segment (0,100)-(200,100), origin (50,0), direction (0.6,0.8) give A 0, B -200, C
// 20000, den -160, so t is 125 and the hit is (125,100).
bool UIAdsBubble::RayHitsSegment(Vec2 p1, Vec2 p2, Vec2 o, Vec2 d, Vec2& hit) {
    float A = p2.y - p1.y, B = p1.x - p2.x, C = p1.y * p2.x - p1.x * p2.y;
    double den = static_cast<double>(A) * d.x + static_cast<double>(B) * d.y;
    // Zero means the ray is parallel to the line. A segment of no length also leaves here, so the
    // division for s below never meets 0/0.
    if (den == 0.0) return false;
    double t = -(static_cast<double>(A) * o.x + static_cast<double>(B) * o.y + C) / den;
    if (t <= 0.0) return false;
    Vec2 h{static_cast<float>(o.x + d.x * t), static_cast<float>(o.y + d.y * t)};
    // s is the hit's place along the segment, 0 to 1, measured on y for a vertical one. In the
    // example above it is 125 / 200 = 0.625.
    float s = p2.x != p1.x ? (h.x - p1.x) / (p2.x - p1.x) : (h.y - p1.y) / (p2.y - p1.y);
    if (s < 0.0f || s > 1.0f) return false;
    hit = h;
    return true;
}

// Bounces off the side the point lies on: the component across that side flips and the other gets
// up to 0.4 of random drift, so the path does not repeat itself.
UIAdsBubble::MovePoint UIAdsBubble::getNextPoint(const MovePoint& p) const {
    Vec2 d = Unit(p.direction);
    if (p.side == RectSide::Left || p.side == RectSide::Right) {
        d.x = -d.x;
        d.y += Random::Range(-0.4f, 0.4f);
    } else {
        d.y = -d.y;
        d.x += Random::Range(-0.4f, 0.4f);
    }
    d = Unit(d);
    Vec2 min, max;
    AreaCorners(min, max);
    struct Edge {
        RectSide side;
        Vec2 a, b;
    };
    const Edge edges[4] = {{RectSide::Top, {min.x, max.y}, {max.x, max.y}},
                           {RectSide::Left, {min.x, min.y}, {min.x, max.y}},
                           {RectSide::Right, {max.x, max.y}, {max.x, min.y}},
                           {RectSide::Bottom, {min.x, min.y}, {max.x, min.y}}};
    for (const Edge& e : edges) {
        // The ray starts on this side, and rounding could otherwise report a hit right at the
        // start.
        if (e.side == p.side) continue;
        Vec2 hit;
        if (RayHitsSegment(e.a, e.b, p.point, d, hit)) return MovePoint{e.side, hit, d};
    }
    // No edge was hit, so a random point inside the area is taken. The circle's -1..1 maps to 0..1
    // of the size: r.x of -0.5 lands a quarter of the way across.
    Vec2 r = Random::InsideUnitCircle();
    MovePoint m;
    m.side = RectSide::Bottom;
    m.point = {min.x + (max.x - min.x) * (r.x + 1) / 2, min.y + (max.y - min.y) * (r.y + 1) / 2};
    m.direction = {0.3f, 0.7f};
    return m;
}

// Picks the next control point on a neighbouring side, never the same or the opposite one. The
// third candidate repeats one of the first two and doubles its chance. Since dir records the side
// just left, the favoured one lies opposite it: after Left to Top, Right has two chances in three,
// so the path tends to circle the area.
UIAdsBubble::MovePoint UIAdsBubble::getNextPointSpline(const MovePoint& p) const {
    RectSide cands[3];
    Vec2 dir;
    float base = 0.0f;
    switch (p.side) {
        case RectSide::Top:
        case RectSide::Bottom:
        case RectSide::Count:
            cands[0] = RectSide::Right;
            cands[1] = RectSide::Left;
            cands[2] = p.direction.x < 0 ? RectSide::Right : RectSide::Left;
            dir = p.side == RectSide::Top ? Vec2{0, -1} : Vec2{0, 1};
            base = p.side == RectSide::Top ? 0.4f : 0.0f;
            break;
        case RectSide::Left:
        case RectSide::Right:
            cands[0] = RectSide::Top;
            cands[1] = RectSide::Bottom;
            cands[2] = p.direction.y < 0 ? RectSide::Bottom : RectSide::Top;
            dir = p.side == RectSide::Left ? Vec2{-1, 0} : Vec2{1, 0};
            base = 0.2f;
            break;
    }
    // The min keeps the index in range should the random value be exactly 1.
    int index = std::min(2, static_cast<int>(Random::Value() * 3.0f));
    // The base keeps the new point nearer the side it came from: leaving Top gives 0.4 to 1.0 of
    // the height, leaving Bottom 0 to 0.6, and leaving Left or Right 0.2 to 0.8 of the width.
    float f = std::clamp(base + 0.6f * Random::Value(), 0.0f, 1.0f);
    Vec2 min, max;
    AreaCorners(min, max);
    MovePoint m;
    m.side = cands[index];
    m.direction = dir;
    switch (m.side) {
        case RectSide::Top: m.point = {min.x + (max.x - min.x) * f, max.y}; break;
        case RectSide::Bottom: m.point = {min.x + (max.x - min.x) * f, min.y}; break;
        case RectSide::Left: m.point = {min.x, min.y + (max.y - min.y) * f}; break;
        default: m.point = {max.x, min.y + (max.y - min.y) * f}; break;
    }
    return m;
}

void UIAdsBubble::Update() {
    switch (state) {
        case State::Hidden:
        case State::Stopped: return;
        case State::WaitAds: {
            AdsManager* ads = AdsManager::Instance();
            if (ads && ads->IsRewardAdsReady()) Init();
            return;
        }
        case State::Visible: break;
    }
    float dt = Time::DeltaTime();
    if (mode == Mode::Spline) {
        BezierSpline* s = path.Get();
        if (!s || s->Count() < 2) return;
        time += dt;
        if (time > totalTime) {
            // The curve's end, where the bubble is now, must be noted before the loop moves
            // current on.
            Vec2 P = GetTransform()->TransformPoint(current.point);
            // Swaps the oldest pointCount points for new ones. The last few stay, so the curve
            // still passes the bubble's position.
            for (int i = 0; i < pointCount; ++i) {
                if (s->Count() > 0) s->RemovePointAt(0);
                next = getNextPointSpline(current);
                AddSplinePoint(next.point);
                current = next;
            }
            RebuildSpline();
            // The rebuilt curve has a new length, so the bubble's place on it is searched for and
            // turned back into time. Example: u 0.25, a new total of 8 s and an overshoot of 0.02
            // s give 2.02 s; starting from 0 would make the bubble jump.
            float u = s->FindNearestPointTo(P, 100);
            float newTotal = s->Length() / speed;
            time = (time - totalTime) + u * newTotal;
            totalTime = newTotal;
        }
        if (totalTime > 0)
            if (ui::Button* b = bubble.Get()) b->GetTransform()->SetPosition(s->GetPoint(time / totalTime));
        return;
    }
    // A negative time marks that a new leg is due. This frame only plans it, for example 600 units
    // at speed 200 take 3 s, and movement starts on the next frame.
    if (time < 0) {
        next = getNextPoint(current);
        time = 0.0f;
        totalTime = Vec2::Distance(current.point, next.point) / speed;
        return;
    }
    time += dt;
    if (time > totalTime) {
        SetBubbleLocal(next.point);
        time = -2.0f;
        current = next;
    } else {
        // A leg of no length counts as finished instead of dividing by zero.
        float k = totalTime > 0 ? time / totalTime : 1.0f;
        SetBubbleLocal(current.point + (next.point - current.point) * k);
    }
}

// Leaving Visible before the ad opens blocks a second tap and freezes the path; on failure it
// resumes from the same spot. After success the state stays Stopped unless the scene event changes
// it.
void UIAdsBubble::OnClickBubble() {
    if (state != State::Visible) return;
    state = State::Stopped;
    if (AnalyticsController* ac = AnalyticsController::Instance()) {
        ac->SendAnalyticsShowReward();
        ac->SendEvent("skip_level_for_ads");
    }
    AdsManager* ads = AdsManager::Instance();
    Ref<UIAdsBubble> self(this);
    auto failed = [self] {
        if (UIAdsBubble* me = self.Get()) me->state = State::Visible;
    };
    if (!ads) {
        failed();
        return;
    }
    ads->ShowRewardAd(
        "bubble",
        [self] {
            UIAdsBubble* me = self.Get();
            if (!me) return;
            // Read before the event, which may complete the level, so the pause counts from the
            // level that was clicked.
            int level = CurrentLevel();
            if (me->currentBubble >= 0) InvokeSceneEvent(me->types[static_cast<size_t>(me->currentBubble)].OnClick);
            Preferences::SetInt("lastBubbleLevelClick", level);
        },
        failed);
}

void UIAdsBubble::DoSkip() {
    // Set before the level completes, so that code run by the completion can already see it.
    if (AdsManager* ads = AdsManager::Instance()) ads->AfterRewardBySkipButton = true;
    if (GameManager* gm = GameManager::Instance()) gm->CompleteLevelForced();
}

// Stays set until SelectBubble clears it on its next run.
void UIAdsBubble::InitSkip() { UIButtonHint::HideByLogic = true; }
void UIAdsBubble::InitX2Bonus() {}

// Fixes the bonus at the balance held now and pays it when the coins land, or at once if there is
// no animation or bubble to fly from.
void UIAdsBubble::DoX2Bonus() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    int64_t M = gm->UserProgress().Money();
    Log::Info("UI ADS BUBBLE: double coins: " + std::to_string(M) + " more");
    Ref<UIAdsBubble> self(this);
    auto pay = [self, M] {
        UIAdsBubble* me = self.Get();
        GameManager* g = GameManager::Instance();
        if (me)
            if (ui::Button* b = me->bubble.Get()) b->GetGameObject()->SetActive(false);
        // Adds to the balance at landing time, so money gained during the flight is kept: 500 at
        // the start and 520 on landing give 1020.
        if (g) g->UserProgress().SetMoney(g->UserProgress().Money() + M);
        if (me) me->state = State::Hidden;
        GameSettings* gs = GameSettings::Instance();
        int extra = gs ? gs->Bubble.X2ExtraLevels : 1;
        // On level 12 with X2ExtraLevels 1 the counter receives factor 2 and level 13. While it
        // reports a bonus, Init keeps the bubble hidden.
        if (UIPanelMoneyCounter* c = Counter()) c->SetCounterBonus(2.0f, (g ? g->UserProgress().LevelCurrent() : 0) + extra);
    };
    UIPanelMoneyCounter* counter = Counter();
    UIMoneyFlyAnimation* fly = counter ? counter->flyAnimation.Get() : nullptr;
    ui::Button* b = bubble.Get();
    if (!fly || !b) {
        pay();
        return;
    }
    fly->SetupSource(nullptr, b->GetTransform(), b->GetTransform(), {2.0f, 0.5f});
    fly->SetupFlyItem(x2FlyPrefab);
    fly->StartAnimation(0, 10, M, pay);
}

}  // namespace tp
