#pragma once
/// The reward bubble that drifts over the in-level panel. Tapping it offers a rewarded ad; when the
/// ad pays, the bubble grants its reward: it doubles the player's coins (and the coin counter's pace
/// for the next levels) or it completes the level at once. Shown only while a rewarded ad is ready,
/// at most once every few levels; it moves from edge to edge of its own rectangle (ping-pong) or
/// along an endless spline through points on the rectangle's edges.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/SceneEvent.h"

namespace tp {

class BezierSpline;
class CanvasGroup;
class Template;
namespace ui {
class Button;
class Text;
}  // namespace ui

class UIAdsBubble : public Component {
public:
    enum class State { WaitAds = 0, Visible = 1, Hidden = 2, Stopped = 3 };
    enum class Mode { EdgePingPong = 0, Spline = 1 };
    enum class RectSide { Top = 0, Left = 1, Right = 2, Bottom = 3, Count = 4 };

    struct MovePoint {
        RectSide side = RectSide::Bottom;
        Vec2 point{0, 0};
        Vec2 direction{1, 1};
    };
    struct BubbleType {
        SceneEvent OnInit;
        SceneEvent OnClick;
        Ref<GameObject> View;
        void Fields(FieldReader& f);
    };

    Ref<ui::Button> bubble;
    float speed = 200.0f;
    Ref<BezierSpline> path;
    Mode mode = Mode::EdgePingPong;
    int pointCount = 2;
    Ref<ui::Text> x2Label;
    Ref<CanvasGroup> bubbleFader;
    std::shared_ptr<Template> x2FlyPrefab;
    std::vector<BubbleType> types;
    int currentBubble = -1;  // index into `types`
    float time = -1.0f, totalTime = 0.0f;
    State state = State::WaitAds;
    MovePoint current, next;

    void Init();
    void OnClickBubble();
    void DoSkip();
    void DoX2Bonus();
    void InitSkip();
    void InitX2Bonus();

    /// The ping-pong step: the next edge point from `p`, bouncing off `p`'s side.
    MovePoint getNextPoint(const MovePoint& p) const;
    MovePoint getNextPointSpline(const MovePoint& p) const;
    /// Ray from `o` along `d` against the segment p1-p2; the hit point when there is one.
    static bool RayHitsSegment(Vec2 p1, Vec2 p2, Vec2 o, Vec2 d, Vec2& hit);
    /// The bubble's area in its own local space (min and max corners).
    void AreaCorners(Vec2& min, Vec2& max) const;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    void SelectBubble();
    void SetBubbleLocal(Vec2 p);
    Vec2 BubbleLocal() const;
    void AddSplinePoint(Vec2 local);
    void RebuildSpline();
};

}  // namespace tp
