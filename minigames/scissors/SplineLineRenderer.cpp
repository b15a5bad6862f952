/*
 * Draws a Bezier spline as a polyline, as far along as `percent` says. Synchronize samples the
 * spline once, RebuildSpline finds the sample nearest the current point, and SetLine passes the
 * samples up to it to the LineRenderer. The samples are not refreshed by a rebuild, so SetSpline
 * has to run before anything can be drawn and again when the spline changes. The guide moves
 * `percent` by itself in Update, or fades in a coroutine, and reports the end through
 * OnCompletePathEvent; the cut line is told its position through SetNormalizedTime.
 */
#include "minigames/scissors/SplineLineRenderer.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tp {

TP_REGISTER_COMPONENT(SplineLineRenderer);
TP_REGISTER_COMPONENT(SplineLineRendererCutting);

void SplineLineBase::Fields(FieldReader& f) {
    f("spline", spline);
    f("lineRenderer", lineRenderer);
    f("percent", percent);
}

LineRenderer* SplineLineBase::Renderer() {
    // Falls back to the renderer on the same object and keeps it. The result can still be null, so
    // callers check it.
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    return lineRenderer.Get();
}

void SplineLineBase::Synchronize(int smoothness) {
    // Cleared before the null check, so that a missing spline leaves no samples of an earlier one.
    samples.clear();
    BezierSpline* s = spline.Get();
    if (!s) return;
    smoothness = std::min(smoothness, 30);
    if (smoothness < 2) smoothness = 1;
    int count = s->Count() * smoothness;
    samples.reserve(static_cast<size_t>(std::max(count, 0)));
    // Dividing by count rather than count - 1 keeps a closed line from holding its start twice.
    for (int i = 0; i < count; ++i) samples.push_back(s->GetPoint(static_cast<float>(i) / static_cast<float>(count)));
}

void SplineLineBase::RebuildSpline() {
    BezierSpline* s = spline.Get();
    if (!s || samples.empty()) return;
    Vec2 p = s->GetPoint(percent);
    size_t nearest = 0;
    float best = (samples[0] - p).SqrLength();
    for (size_t i = 1; i < samples.size(); ++i) {
        float d = (samples[i] - p).SqrLength();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // The end of a closed line lies nearest its start: then the whole line is cut.
    if (percent > 0.9f && nearest == 0) nearest = samples.size() - 1;
    // The + 1 includes the nearest sample itself, so at least one point is drawn even at percent
    // 0.
    SetLine(std::vector<Vec2>(samples.begin(), samples.begin() + static_cast<long>(nearest) + 1));
}

void SplineLineBase::SetLine(const std::vector<Vec2>& points) {
    LineRenderer* lr = Renderer();
    if (!lr) return;
    // The points are kept in the line's own space, so that the cut line leaves with the paper.
    std::vector<Vec2> local;
    local.reserve(points.size());
    for (Vec2 p : points) local.push_back(lr->UseWorldSpace() ? p : lr->GetTransform()->InverseTransformPoint(p));
    lr->SetPositions(std::move(local));
    // Closing the loop draws the last stretch, from the final sample back to the start, which no
    // sample covers.
    lr->SetLoop(percent >= 0.999f);
    m_drawn = static_cast<int>(points.size());
}

void SplineLineBase::HideSpline() {
    percent = 0.0f;
    if (LineRenderer* lr = Renderer()) {
        lr->SetPositions({Vec2{}, Vec2{}, Vec2{}});
        lr->SetLoop(false);
        lr->SetEnabled(false);
    }
    m_drawn = 3;
}

// --- The guide --------------------------------------------------------------------------------------

void SplineLineRenderer::Awake() { m_isPlaying = false; }

void SplineLineRenderer::ShowSpline() {
    if (LineRenderer* lr = Renderer()) lr->SetEnabled(true);
    percent = 0.0f;
    m_isPlaying = true;
}

void SplineLineRenderer::SetSpline(BezierSpline* s) {
    spline = s;
    Synchronize(5);
    RebuildSpline();
}

void SplineLineRenderer::Update() {
    if (!m_isPlaying) return;
    // Capped at 1, so the last rebuild shows the full line however long the frame was.
    percent = std::min(1.0f, percent + Time::DeltaTime() / m_duration);
    RebuildSpline();
    if (percent >= 1.0f) {
        // Cleared before the event, so that a subscriber can call ShowSpline and start a new run.
        m_isPlaying = false;
        RaiseComplete();
    }
}

void SplineLineRenderer::RaiseComplete() {
    if (OnCompletePathEvent.HasSubscribers()) OnCompletePathEvent.Invoke();
}

void SplineLineRenderer::SetAlpha(float a) {
    if (LineRenderer* lr = Renderer()) {
        lr->SetStartColor(lr->StartColor().WithAlpha(a));
        lr->SetEndColor(lr->EndColor().WithAlpha(a));
    }
}

void SplineLineRenderer::StartFadeOut() {
    if (LineRenderer* lr = Renderer()) lr->SetEnabled(true);
    // A hidden line has percent 0 and three points at the origin, so the full line is rebuilt
    // before it fades.
    percent = 1.0f;
    RebuildSpline();
    // Only one fade may write the alpha at a time.
    StopCoroutine(m_fade);
    m_fade = StartCoroutine(FadeOutLineRenderer());
}

void SplineLineRenderer::StartFadeIn() {
    // Unlike StartFadeOut, this neither switches the renderer on nor rebuilds; it fades whatever
    // is drawn.
    StopCoroutine(m_fade);
    m_fade = StartCoroutine(FadeInLineRenderer());
}

Task SplineLineRenderer::FadeOutLineRenderer() {
    float elapsed = 0.0f, alpha = 0.0f;
    SetAlpha(0.0f);
    while (alpha < 1.0f) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        alpha = std::clamp(elapsed / 1.0f, 0.0f, 1.0f);
        SetAlpha(alpha);
    }
    // Leaves one frame at full alpha before subscribers react.
    co_await NextFrame();
    RaiseComplete();
}

Task SplineLineRenderer::FadeInLineRenderer() {
    float elapsed = 0.0f, alpha = 1.0f;
    SetAlpha(1.0f);
    while (alpha > 0.0f) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        alpha = 1.0f - std::clamp(elapsed / 1.0f, 0.0f, 1.0f);
        SetAlpha(alpha);
    }
    co_await NextFrame();
    RaiseComplete();
}

// --- The cut line -----------------------------------------------------------------------------------

void SplineLineRendererCutting::ShowSpline() {
    if (LineRenderer* lr = Renderer()) lr->SetEnabled(true);
}

void SplineLineRendererCutting::SetSpline(BezierSpline* s) {
    // Reset before the rebuild; otherwise the new spline would appear cut as far as the last one.
    percent = 0.0f;
    spline = s;
    Synchronize(5);
    RebuildSpline();
}

Vec2 SplineLineRendererCutting::StartPosition() const {
    BezierSpline* s = spline.Get();
    return s && s->Count() > 0 ? s->PointPosition(0) : Vec2{};
}

void SplineLineRendererCutting::SetNormalizedTime(float t) {
    percent = t;
    RebuildSpline();
}

}  // namespace tp
