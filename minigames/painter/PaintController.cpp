/*
 * Turns the first touch into paint on the easel. A touch starts the spray, moves go through Aim,
 * which finds the canvas under the shifted point and steers the tool there, and PaintAt drops
 * splats once the tool has arrived. Each splat grows through its own PaintSplatAnimation and is
 * reported by OnCreateSplatEvent, so that coverage can be measured. StartPaint and StopPaint frame
 * one easel; the splats outlive StopPaint until FadeSplats hides them and ClearSplats destroys
 * them.
 */
#include "minigames/painter/PaintController.h"

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(PaintSplatAnimation);
TP_REGISTER_COMPONENT(PaintTool);
TP_REGISTER_COMPONENT(PaintController);

// --- Splat ------------------------------------------------------------------------------------------

void PaintSplatAnimation::Fields(FieldReader& f) { f("speed", speed); }

// The final size is the splat's own scale times the factor, and growth starts at 60 % of it. A
// scale of 1 with factor 1.5 grows from 0.9 towards 1.5. It must be called once per splat, since a
// second call would take the changed scale as its base.
void PaintSplatAnimation::Setup(float factor) {
    m_scaleEnd = GetTransform()->LocalScale().x * factor;
    isComplete = false;
    m_scale = 0.6f * m_scaleEnd;
    GetTransform()->SetLocalScale({m_scale, m_scale});
}

void PaintSplatAnimation::Update() {
    if (isComplete) return;
    m_scale += Time::DeltaTime() * speed;
    if (m_scale >= m_scaleEnd) {
        isComplete = true;
        return;
    }
    GetTransform()->SetLocalScale({m_scale, m_scale});
}

// --- Tool -------------------------------------------------------------------------------------------

void PaintTool::Fields(FieldReader& f) {
    f("psSmoke", psSmoke);
    f("psPuff", psPuff);
    f("spriteSpray", spriteSpray);
    f("spriteCircle", spriteCircle);
    f("spriteBottle", spriteBottle);
    f("spriteBottleColor", spriteBottleColor);
    f("startPosition", startPosition);
    f("autoPosition", autoPosition);
}

// The first child if there is one, otherwise the tool's own transform, so the result is never
// null.
Transform* PaintTool::Root() const {
    Transform* t = GetTransform();
    return t->ChildCount() > 0 ? t->GetChild(0) : t;
}

void PaintTool::SetSpriteShown(SpriteRenderer* r, bool on) {
    if (r) r->SetEnabled(on);
}

// Everything starts hidden: EnableTool brings up the bottle and the puff, EnableSpray the smoke,
// circle and spray.
void PaintTool::Awake() {
    if (ParticleSystem* s = psSmoke.Get()) {
        s->GetGameObject()->SetActive(false);
        s->Stop(true);
    }
    SetSpriteShown(spriteCircle.Get(), false);
    SetSpriteShown(spriteSpray.Get(), false);
    if (SpriteRenderer* b = spriteBottle.Get()) b->GetGameObject()->SetActive(false);
    if (ParticleSystem* p = psPuff.Get()) p->GetGameObject()->SetActive(false);
}

void PaintTool::EnableSpray() {
    m_sprayEnabled = true;
    if (ParticleSystem* s = psSmoke.Get()) s->GetGameObject()->SetActive(true);
    SetSpriteShown(spriteCircle.Get(), true);
    SetSpriteShown(spriteSpray.Get(), true);
    if (SpriteRenderer* b = spriteBottle.Get()) b->GetGameObject()->SetActive(true);
    // Starts the move at the resting place; Update then carries the tool to the paint position in
    // about a third of a second.
    m_currentTime = 0.0f;
    if (ParticleSystem* s = psSmoke.Get()) s->Play();
}

void PaintTool::DisableSpray() {
    m_sprayEnabled = false;
    // Puts the move at its far end, so that Update glides the tool back to the start instead of
    // jumping there.
    m_currentTime = 1.0f;
    if (ParticleSystem* s = psSmoke.Get()) {
        s->GetGameObject()->SetActive(false);
        s->Stop(true);
    }
    SetSpriteShown(spriteCircle.Get(), false);
    SetSpriteShown(spriteSpray.Get(), false);
}

void PaintTool::Update() {
    float dt = Time::DeltaTime();
    if (m_sprayEnabled) {
        // At 0.02 s a frame this adds 0.06, so the value passes 1 on the 17th frame. Only then
        // does the tool count as in position and Aim starts to paint.
        m_currentTime += 3.0f * dt;
        if (m_currentTime > 1.0f) {
            m_currentTime = 1.0f;
            m_paintInPosition = true;
        } else {
            m_paintInPosition = false;
        }
    } else {
        m_currentTime = std::max(0.0f, m_currentTime - 3.0f * dt);
    }
    // The value is the share of the way from the start to the paint position: 0.5 puts the tool
    // halfway. In auto mode the tour moves the transform, so this must keep out of it.
    if (!m_auto && startPosition) {
        Vec2 from = startPosition->Position();
        GetTransform()->SetPosition(from + (m_paintPosition - from) * Mathf::Clamp01(m_currentTime));
    }
}

void PaintTool::SetColor(Color c) {
    if (SpriteRenderer* s = spriteSpray.Get()) s->SetColor(c);
    if (ParticleSystem* p = psSmoke.Get()) p->startColor = c;
    if (SpriteRenderer* b = spriteBottleColor.Get()) b->SetColor(c);
}

void PaintTool::EnableTool() {
    if (startPosition) GetTransform()->SetPosition(startPosition->Position());
    SpriteRenderer* bottle = spriteBottle.Get();
    if (bottle) bottle->GetGameObject()->SetActive(true);
    if (ParticleSystem* p = psPuff.Get()) {
        p->GetGameObject()->SetActive(true);
        if (bottle) p->GetTransform()->SetPosition(bottle->GetTransform()->Position());
        p->Play();
    }
    // The tool is the tween's target, so DisableTool can end the punch with KillAll(this).
    if (bottle) Tweens::PunchPosition(bottle->GetTransform(), {0.0f, 0.1f}, 0.5f, 10, 1.0f).SetTarget(this);
}

// Can be called more than once for an easel: StopPaint, the board's BeginCurl and ClearSplats all
// do so.
void PaintTool::DisableTool() {
    Tweens::KillAll(this);
    m_autoTour.Kill();
    if (SpriteRenderer* b = spriteBottle.Get()) b->GetGameObject()->SetActive(false);
    if (ParticleSystem* p = psPuff.Get()) p->GetGameObject()->SetActive(false);
    m_auto = false;
}

// Visits the auto positions one after another, one second each, so three positions take 3 s.
// Entries whose object is gone are left out.
void PaintTool::SetAuto(bool on) {
    m_auto = on;
    if (!on) return;
    Sequence tour = Tweens::NewSequence();
    for (auto& p : autoPosition)
        if (Transform* t = p.Get()) tour.Append(Tweens::Move(GetTransform(), t->Position(), 1.0f).SetEase(Ease::OutSine));
    Ref<PaintTool> self(this);
    tour.SetTarget(this).OnComplete([self] {
        // Passes the flag as it stands at the end of the tour: still on starts another round,
        // switched off ends the loop.
        if (PaintTool* t = self.Get()) t->SetAuto(t->m_auto);
    });
    m_autoTour = tour;
}

// --- Controller -------------------------------------------------------------------------------------

void PaintController::Fields(FieldReader& f) { f("SplatPrefab", SplatPrefab); }

void PaintController::Awake() {
    if (!SplatPrefab) Log::Error("Missing Paint decal prefab!");
    if (SplatPrefab) {
        GameObject* splat = World::Current()->Instantiate(*SplatPrefab, GetTransform());
        if (splat) {
            splat->SetActive(false);
            m_paintSplat = splat;
        }
    }
    m_layerMask = Layers::GetMask({"Easel"});
    m_paintTool = GetComponentInChildren<PaintTool>(true);
    // The distance between finger and aim follows the screen's density: 400 dpi gives 400 / 2.5 ×
    // 1.5 = 240 pixels. Aim adds it to the touch's y, so the paint does not land right at the
    // finger.
    m_screenOffset = Application::Dpi() / 2.5f * 1.5f;
}

void PaintController::OnDestroy() {
    if (GameObject* s = m_paintSplat.Get()) Destroy(s);
    for (auto& r : m_splats)
        if (SpriteRenderer* s = r.Get()) Destroy(s->GetGameObject());
    m_splats.clear();
}

// Activates the object that the board keeps off until painting starts. The colour is stored opaque
// because each splat picks its own alpha in PaintAt.
void PaintController::StartPaint(Color color) {
    GetGameObject()->SetActive(true);
    m_color = color.WithAlpha(1.0f);
    if (GameObject* s = m_paintSplat.Get())
        if (SpriteRenderer* r = s->GetComponent<SpriteRenderer>()) r->SetColor(m_color);
    if (PaintTool* t = m_paintTool.Get()) t->SetColor(color);
    m_paintToolActivate = false;
    StartCoroutine(WaitAndEnable());
}

// Touches are ignored for the first half second. A finger put down in that time has its Began
// phase missed, so its moves paint nothing until it is lifted and put down again.
Task PaintController::WaitAndEnable() {
    co_await WaitForSeconds(0.5);
    if (PaintTool* t = m_paintTool.Get()) t->EnableTool();
    m_painting = true;
}

void PaintController::Update() {
    if (!m_painting || Input::TouchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    PaintTool* tool = m_paintTool.Get();
    switch (touch.phase) {
        case TouchPhase::Moved:
            // A move counts only after a Began seen by this method. The event keeps the board's
            // idle timer from running out, even when the finger is off the canvas.
            if (m_paintToolActivate) {
                if (OnGetMouseButtonEvent.HasSubscribers()) OnGetMouseButtonEvent.Invoke();
                Aim(touch.position);
            }
            break;
        case TouchPhase::Began:
            m_paintToolActivate = true;
            if (tool) tool->EnableSpray();
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            m_paintToolActivate = false;
            if (tool) tool->DisableSpray();
            break;
        case TouchPhase::Stationary: break;
    }
}

void PaintController::Aim(Vec2 screen) {
    Camera* cam = Camera::Main();
    if (!cam) return;
    Vec2 world = cam->ScreenToWorldPoint(screen + Vec2{0.0f, m_screenOffset});
    // The zero direction makes this a test of the one point under the aim, limited to the Easel
    // layer. A hit must also carry the canvas tag, or the tool keeps its last position.
    RaycastHit2D hit = Physics2D::Raycast(world, Vec2{}, 10.0f, m_layerMask);
    if (!hit || !hit.collider->GetGameObject()->CompareTag("canvas")) return;
    Vec2 aimed = hit.point + hit.normal * 0.01f;
    PaintTool* tool = m_paintTool.Get();
    if (tool) tool->SetPaintPosition(aimed);
    // The tool is steered from the first hit on, but no splat is made while it is still on its
    // way.
    if (tool && tool->IsInPosition()) PaintAt(aimed);
}

// Time adds up only in calls that reach this method, so the rate runs while the finger moves over
// the canvas. If SprayRate were 0.05, frames of 0.02 s would give 0.02, 0.04, 0.06 and a splat on
// the third; what is left over is dropped.
void PaintController::PaintAt(Vec2 at) {
    m_currentSprayRate += Time::DeltaTime();
    if (m_currentSprayRate < SprayRate) return;
    m_currentSprayRate = 0.0f;
    if (!SplatPrefab) return;
    Vec2 scatter = Random::InsideUnitCircle() * SplashRange;
    GameObject* splat = World::Current()->Instantiate(*SplatPrefab, GetTransform());
    if (!splat) return;
    splat->SetActive(true);
    splat->GetTransform()->SetPosition(at + scatter);
    splat->GetTransform()->SetRotation(static_cast<float>(Random::Range(0, 359)));
    SpriteRenderer* r = splat->GetComponent<SpriteRenderer>();
    if (PaintSplatAnimation* a = splat->GetComponent<PaintSplatAnimation>()) a->Setup(Random::Range(MinScale, MaxScale));
    if (r) {
        // Even faint paint counts as coverage: with ordinary alpha blending, 0.98 grey at alpha
        // 0.2 over white gives 0.996, or about 254 of 255, which the camera no longer takes for
        // white.
        r->SetColor(m_color.WithAlpha(Random::Range(0.2f, 1.0f)));
        // This list is how FadeSplats, ClearSplats and OnDestroy find the splats again.
        m_splats.emplace_back(r);
    }
    // Raised last, when the splat is fully set up, because the board's handler may end the easel
    // and call StopPaint from here.
    if (OnCreateSplatEvent.HasSubscribers()) OnCreateSplatEvent.Invoke();
}

void PaintController::StopPaint() {
    m_painting = false;
    m_paintToolActivate = false;
    if (PaintTool* t = m_paintTool.Get()) {
        t->DisableSpray();
        t->DisableTool();
    }
}

// Fades the splats to nothing in 0.5 s and then deactivates them. They stay in the list, since
// ClearSplats still has to destroy them.
void PaintController::FadeSplats() {
    for (auto& ref : m_splats) {
        SpriteRenderer* r = ref.Get();
        if (!r) continue;
        Tweens::To(r, [r] { return r->GetColor().a; }, [r](float a) { r->SetColor(r->GetColor().WithAlpha(a)); }, 0.0f, 0.5f)
            .OnComplete([ref] {
                // The splat may be gone when the fade ends, so the callback goes through the Ref.
                if (SpriteRenderer* s = ref.Get()) s->GetGameObject()->SetActive(false);
            });
    }
}

// Destroys the splats of the finished easel, so that the next one starts with an empty list and no
// old paint in its measured picture.
void PaintController::ClearSplats() {
    for (auto& r : m_splats)
        if (SpriteRenderer* s = r.Get()) Destroy(s->GetGameObject());
    m_splats.clear();
    if (PaintTool* t = m_paintTool.Get()) t->DisableTool();
}

}  // namespace tp
