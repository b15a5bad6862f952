#pragma once
/// The scissors' two lines along a model's cutting spline, drawn as polylines of samples: the
/// dashed guide that fades in before a cut, and the cut line that shows what has been cut so far.
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/BezierSpline.h"

namespace tp {

/// What both lines share: the spline, its samples and the portion drawn.
class SplineLineBase : public Component {
public:
    Ref<BezierSpline> spline;
    Ref<LineRenderer> lineRenderer;
    /// The portion of the line drawn, 0 to 1.
    float percent = 1.0f;
    /// World points of the spline, taken by Synchronize.
    std::vector<Vec2> samples;

    /// Control points × smoothness samples (smoothness capped at 30; below 2 it counts as 1),
    /// sample i at i / count (the end itself is not sampled).
    void Synchronize(int smoothness);
    /// Draws the samples up to the one nearest the spline's point at `percent`.
    void RebuildSpline();
    /// Three points at the origin, nothing drawn, percent 0.
    void HideSpline();
    /// Gives the renderer the points; a closed loop from percent 0.999 on.
    void SetLine(const std::vector<Vec2>& points);
    /// How many points the renderer was last given.
    int DrawnCount() const { return m_drawn; }

    void Fields(FieldReader& f) override;

protected:
    LineRenderer* Renderer();
    int m_drawn = 0;
};

/// The dashed guide line.
class SplineLineRenderer : public SplineLineBase {
public:
    Event<> OnCompletePathEvent;

    /// Renderer on, percent 0, and a drawing run of `m_duration` seconds.
    void ShowSpline();
    /// Sets the spline, samples it with 5 and rebuilds (percent kept).
    void SetSpline(BezierSpline* s);
    /// The whole line, its alpha rising 0 to 1 over 1 s; completion a frame after it is full.
    void StartFadeOut();
    /// Alpha 1 to 0 over 1 s, then completion.
    void StartFadeIn();
    bool IsPlaying() const { return m_isPlaying; }

    void Awake() override;
    void Update() override;

private:
    Task FadeOutLineRenderer();
    Task FadeInLineRenderer();
    void SetAlpha(float a);
    void RaiseComplete();
    bool m_isPlaying = false;
    float m_duration = 3.0f;
    CoroutineHandle m_fade;
};

/// The line of what has been cut.
class SplineLineRendererCutting : public SplineLineBase {
public:
    void ShowSpline();
    /// Percent 0, then the spline, sampled with 5, rebuilt.
    void SetSpline(BezierSpline* s);
    /// The spline's first control point.
    Vec2 StartPosition() const;
    void SetNormalizedTime(float t);
    void UpdatePositions() { RebuildSpline(); }
};

}  // namespace tp
