/*
 * Builds the rings, captures one rendered frame of the scene into a texture and hands that texture
 * to the rings. Setup creates them hidden in a shared list, ordered from the outermost to the
 * centre. StartGetScreenshot only lowers m_locker; the camera's next pre-render and post-render
 * callbacks then do the capture and raise OnGotScreenshotEvent. EmployTexture shows the rings with
 * the picture, starts their turns and switches this object off.
 */
#include "minigames/circles/CirclesCamera.h"

#include "core/PrefabManager.h"
#include "core/levels/LevelUi.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tp {

TP_REGISTER_COMPONENT(CirclesCamera);

namespace {
std::shared_ptr<Template> LoadCircleTemplate() {
    // The prefab manager's answer is returned as it is, even when null; only the direct load below
    // logs a missing template. Setup tests the result either way.
    if (PrefabManager* pm = PrefabManager::Instance()) return pm->GetPrefab(CirclesCamera::kCircleTemplate);
    std::shared_ptr<Template> t = Resources::Load<Template>(CirclesCamera::kCircleTemplate);
    if (!t) {
        // Appended in place: GCC 12 warns falsely on a concatenation of literals into a temporary.
        std::string message = "CIRCLES CAMERA: no ring template ";
        message += CirclesCamera::kCircleTemplate;
        Log::Error(message);
    }
    return t;
}

// Null for a null component and for a transform that is no RectTransform, so callers test the
// result before use.
RectTransform* RectOf(Component* c) { return c ? dynamic_cast<RectTransform*>(c->GetTransform()) : nullptr; }
}  // namespace

void CirclesCamera::Fields(FieldReader& f) {
    f("m_canvas", m_canvas);
    f("m_bg", m_bg);
    f("m_rt", m_rt);
}

void CirclesCamera::Awake() {
    m_cam = GetComponent<Camera>();
    if (Camera* cam = m_cam.Get()) {
        cam->OnPreRender.Add(this, &CirclesCamera::OnPreRender);
        cam->OnPostRender.Add(this, &CirclesCamera::OnPostRender);
    } else {
        Log::Error("CIRCLES CAMERA: " + GetGameObject()->Name() + " has no camera; no picture can be taken");
    }
    // One texture for the capture and for the pictures that show it.
    ui::RawImage* bg = m_bg.Get();
    // A texture set through the fields wins, then the one the background already has, then a new
    // one of the screen's size. The background is then pointed at the same object, so a capture
    // shows there without a copy.
    if (!m_rt && bg) m_rt = bg->Texture();
    if (!m_rt) m_rt = std::make_shared<RenderTexture>(Application::ScreenWidth(), Application::ScreenHeight());
    if (bg && bg->Texture() != m_rt) bg->SetTexture(m_rt);
    m_circlePrefab = LoadCircleTemplate();
}

void CirclesCamera::Start() {
    for (const Ref<Circle>& c : *m_fsCircles)
        if (Circle* ring = c.Get()) ring->GetGameObject()->SetActive(false);
}

void CirclesCamera::OnDestroy() {
    if (Camera* cam = m_cam.Get()) {
        cam->OnPreRender.Remove(this, &CirclesCamera::OnPreRender);
        cam->OnPostRender.Remove(this, &CirclesCamera::OnPostRender);
        // Going away between pre-render and post-render would otherwise leave the camera drawing
        // into the texture.
        if (m_capturing) cam->SetTargetTexture(nullptr);
    }
    Clear();
}

std::shared_ptr<LevelProcessorCircles::Circles> CirclesCamera::Setup(const CirclesSettings::CirclesLevel& level,
                                                                     float customTimeout, uint8_t count) {
    (void)customTimeout;
    m_settings = level;
    Clear();
    // Held as an int, so the count less one below is plain signed arithmetic; raising n to 2 keeps
    // that divisor at 1 or more.
    int n = count == 0 ? level.numberOfCircles : count;
    if (n < 2) {
        Log::Error("CIRCLES CAMERA: " + std::to_string(n) + " ring(s) refused, at least 2 are needed; 2 are built");
        n = 2;
    }
    RectTransform* canvas = m_canvas.Get();
    if (!canvas) {
        Log::Error("CIRCLES CAMERA: " + GetGameObject()->Name() + " has no canvas for the rings");
        return m_fsCircles;
    }
    // Has to come before the sizes of the canvas and its root are read below.
    if (Canvas* root = canvas->GetGameObject()->GetComponentInParent<Canvas>(true)) root->RootCanvas()->UpdateRoot();
    // The picture in each ring covers what the whole screen shows, centred where the rings are.
    Vec2 picture = canvas->Size();
    if (Canvas* root = canvas->GetGameObject()->GetComponentInParent<Canvas>(true))
        if (RectTransform* rootRect = root->RootCanvas()->GetRectTransform()) picture = rootRect->Size();
    float w = 0.9f * canvas->GetRect().width;
    if (!m_circlePrefab) m_circlePrefab = LoadCircleTemplate();
    if (!m_circlePrefab) return m_fsCircles;
    // The disc size of the ring being built. On a canvas 1000 wide with 4 rings, w is 900 and each
    // step takes off 0.7 * 900 / 3 = 210, giving 900, 690, 480 and 270. With 2 rings the single
    // step is 630, giving 900 and 270.
    float a = w;
    World* world = World::Current();
    for (int i = 0; i < n; ++i) {
        GameObject* go = world->Instantiate(*m_circlePrefab, canvas);
        Circle* ring = go ? go->GetComponent<Circle>() : nullptr;
        // An instance without a Circle is destroyed rather than left under the canvas, and nothing
        // is added to the list, which can therefore end up shorter than n.
        if (!ring) {
            std::string message = "CIRCLES CAMERA: the ring template ";
            message += kCircleTemplate;
            message += " has no Circle";
            Log::Error(message);
            if (go) Destroy(go);
            continue;
        }
        go->SetName("Circle" + std::to_string(i));
        // The border stands out 8 units on each side of the disc: a disc of 900 gets a border of
        // 916.
        if (RectTransform* border = ring->Border.Get()) border->SetSizeDelta({a + 16.0f, a + 16.0f});
        if (GameObject* light = ring->Light.Get())
            if (RectTransform* r = dynamic_cast<RectTransform*>(light->GetTransform())) r->SetSizeDelta({a, a});
        if (RectTransform* mask = ring->Mask.Get()) mask->SetSizeDelta({a, a});
        if (RectTransform* image = RectOf(ring->Image.Get())) image->SetSizeDelta(picture);
        if (ui::Image* border = ring->BorderImage()) border->SetAlpha(0.0f);
        // Hidden until the picture is ready, whenever the rings are built.
        go->SetActive(false);
        m_fsCircles->emplace_back(ring);
        a -= 0.7f * w / static_cast<float>(n - 1);
    }
    if (level.innerCircleComplete && !m_fsCircles->empty())
        if (Circle* centre = m_fsCircles->back().Get()) centre->Complete();
    return m_fsCircles;
}

void CirclesCamera::StartGetScreenshot() { m_locker = false; }

void CirclesCamera::OnPreRender(Camera& camera) {
    // Passes by unless armed. Without a texture the camera stays armed and the frame goes to its
    // usual target.
    if (m_locker || m_capturing || !m_rt) return;
    // The capture is what the screen shows now: the texture takes the screen's size and starts
    // clear, so that a camera that keeps what is under it shows nothing of an earlier picture.
    m_rt->Resize(Application::ScreenWidth(), Application::ScreenHeight());
    camera.SetTargetTexture(m_rt);
    m_capturing = true;
}

void CirclesCamera::OnPostRender(Camera& camera) {
    // This runs after each frame the camera renders; only a frame that OnPreRender redirected goes
    // further.
    if (!m_capturing) return;
    m_capturing = false;
    // The flags and the target are put back before the event is raised, so a handler may call
    // StartGetScreenshot at once and its arming is not overwritten.
    m_locker = true;
    camera.SetTargetTexture(nullptr);
    // The captured frame was drawn into the texture instead of the screen, so it is copied there
    // to be seen as well.
    Renderer::Get().BlitToScreen(m_rt->GetImage());
    if (OnGotScreenshotEvent.HasSubscribers()) OnGotScreenshotEvent.Invoke();
}

void CirclesCamera::StartPrepareCirclesImages() {
    LevelUi::ShowFlash();
    EmployTexture();
}

void CirclesCamera::EmployTexture() {
    ui::RawImage* bg = m_bg.Get();
    if (bg) bg->GetGameObject()->SetActive(true);
    std::shared_ptr<RenderTexture> picture = bg ? bg->Texture() : m_rt;
    for (size_t i = 0; i < m_fsCircles->size(); ++i) {
        Circle* ring = (*m_fsCircles)[i].Get();
        if (!ring) continue;
        // From 30 to 330 degrees, so a ring's turn ends at least 30 degrees from upright in either
        // direction. A value is drawn for the centre ring too, though it is not turned.
        float r = Random::Range(START_MIN_ANGLE, 360.0f - START_MIN_ANGLE);
        if (ui::RawImage* image = ring->Image.Get()) image->SetTexture(picture);
        ring->GetGameObject()->SetActive(true);
        // The last entry is left upright: of 4 rings, those at 0, 1 and 2 turn.
        if (i + 1 < m_fsCircles->size()) ring->StartTurn(r, 1.0f);
        if (ui::Image* border = ring->BorderImage())
            Tweens::To(border, [border] { return border->Alpha(); }, [border](float v) { border->SetAlpha(v); }, 1.0f, 3.0f);
    }
    GetGameObject()->SetActive(false);
}

void CirclesCamera::Clear() {
    if (ui::RawImage* bg = m_bg.Get()) bg->GetGameObject()->SetActive(false);
    for (const Ref<Circle>& c : *m_fsCircles)
        if (Circle* ring = c.Get()) Destroy(ring->GetGameObject());
    // Emptied in place, not replaced: callers of Setup and Circles share this list and see the
    // next rings through the pointer they already hold.
    m_fsCircles->clear();
}

}  // namespace tp
