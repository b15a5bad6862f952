/*
 * Plays fireworks and flies currency icons over the interface, switching between an orthographic
 * and a perspective camera as the effect needs. Fireworks switch their particle systems on and
 * leave the timed steps to coroutines; Clear ends both. Currency flights go through Shower, which
 * takes icons from a pool, hands each to a flight function and reports once when the last has
 * landed.
 */
#include "ui/CameraFXController.h"

#include <memory>

#include "core/AudioManager.h"
#include "core/GameSettings.h"
#include "core/utils/Pool.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/UIRandom.h"
#include "platform/World.h"
#include "platform/audio/Haptics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/UICurrencyFly.h"
#include "ui/UIMoneyAnimator.h"
#include "ui/UIParticleSystem.h"
#include "platform/ui/Image.h"

namespace tp {

TP_REGISTER_COMPONENT(CameraFXController);

void CameraFXController::Fields(FieldReader& f) {
    f("camUIOrtho", camUIOrtho);
    f("camUIPersp", camUIPersp);
    f("psLeft", psLeft);
    f("psRight", psRight);
    f("psConfetti", psConfetti);
    f("psBigFirewokrs", psBigFirewokrs);
    f("poolCurrency", poolCurrency);
    f("canvasFX", canvasFX);
    f("isLocked", isLocked);
}

// Null when the canvas transform is unset or gone, or when its object has no Canvas.
Canvas* CameraFXController::GetCanvas() const {
    Transform* t = canvasFX.Get();
    return t ? t->GetGameObject()->GetComponent<Canvas>() : nullptr;
}

namespace {
void Activate(const Ref<UIParticleSystem>& ps, bool on) {
    if (UIParticleSystem* p = ps.Get()) p->GetGameObject()->SetActive(on);
}
void PlayOne(const Ref<UIParticleSystem>& ps) {
    if (UIParticleSystem* p = ps.Get()) p->Play();
}
}  // namespace

// --- Fireworks -------------------------------------------------------------------------------------

void CameraFXController::StartFireworks() {
    if (isLocked) return;
    EnableOrtho();
    // Clear switches these objects off, so they are switched on again before the coroutine plays
    // them.
    Activate(psConfetti, true);
    Activate(psLeft, true);
    Activate(psRight, true);
    StartCoroutine(FireworksSteps());
}

// The three bursts start at 0, 0.2 and 0.4 seconds, each with its own haptic pulse.
Task CameraFXController::FireworksSteps() {
    Haptics::Success();
    PlayOne(psLeft);
    co_await WaitForSeconds(0.2);
    Haptics::Success();
    PlayOne(psRight);
    co_await WaitForSeconds(0.2);
    Haptics::Success();
    PlayOne(psConfetti);
}

void CameraFXController::StartBigFireworks() {
    EnablePerspective();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundMisc("confetti");
    for (const auto& ps : psBigFirewokrs) {
        Activate(ps, true);
        PlayOne(ps);
    }
    StartCoroutine(BigFireworksHaptics());
}

// Pulses at 0, 1.0, 1.2 and 1.4 seconds, while the particle systems were all started at once by
// the caller.
Task CameraFXController::BigFireworksHaptics() {
    Haptics::Success();
    co_await WaitForSeconds(1.0);
    Haptics::Success();
    co_await WaitForSeconds(0.2);
    Haptics::Success();
    co_await WaitForSeconds(0.2);
    Haptics::Success();
}

void CameraFXController::Clear() {
    Activate(psConfetti, false);
    Activate(psLeft, false);
    Activate(psRight, false);
    for (const auto& ps : psBigFirewokrs) Activate(ps, false);
    // Without this, steps still waiting would go on to play bursts and pulses after the clear.
    StopAllCoroutines();
}

// Locking also ends what is running; unlocking starts nothing again by itself.
void CameraFXController::LockFireworks(bool doLock) {
    isLocked = doLock;
    if (doLock) Clear();
}

void CameraFXController::EnableOrtho() {
    if (Camera* c = camUIOrtho.Get()) c->SetEnabled(true);
    if (Camera* c = camUIPersp.Get()) c->SetEnabled(false);
}

void CameraFXController::EnablePerspective() {
    if (Camera* c = camUIOrtho.Get()) c->SetEnabled(false);
    if (Camera* c = camUIPersp.Get()) c->SetEnabled(true);
}

// --- Screen geometry -------------------------------------------------------------------------------

Vec2 CameraFXController::GetCenterScreen() const {
    Camera* cam = camUIOrtho.Get();
    Vec2 centre{Application::ScreenWidth() * 0.5f, Application::ScreenHeight() * 0.5f};
    // Without the camera the result stays in screen pixels instead of world units.
    return cam ? cam->ScreenToWorldPoint(centre) : centre;
}

// The factors 2 and 0.5 cancel, so the reach is size * aspect * scale: with size 5 on a 1920 by
// 1080 screen and scale 1, about 8.9. Without a camera the size is 0 and the centre itself is
// returned.
Vec2 CameraFXController::GetRandomPositionAboutCenterScreen(float scale) const {
    Vec2 c = GetCenterScreen();
    Camera* cam = camUIOrtho.Get();
    float h = cam ? cam->OrthographicSize() : 0.0f;
    float w = Application::ScreenHeight() > 0
                  ? static_cast<float>(Application::ScreenWidth()) / static_cast<float>(Application::ScreenHeight())
                  : 1.0f;
    Vec2 u = UIRandom::InsideUnitCircle();
    return {c.x + u.x * 2.0f * h * w * 0.5f * scale, c.y + u.y * 2.0f * h * w * 0.5f * scale};
}

// --- Currency showers ------------------------------------------------------------------------------

int CameraFXController::ShowerCount(int64_t amount) {
    // Up to nine, each unit gets an icon of its own; larger amounts get a random number of icons,
    // so a huge sum does not flood the screen. Zero and negative amounts pass through, and Shower
    // then pays at once.
    if (amount > 9) return UIRandom::Range(10, 20);
    return static_cast<int>(amount);
}

// `fly` must see to it that the function it is given runs once when the icon arrives. Each icon
// counts down one, and the callback runs at zero.
void CameraFXController::Shower(int count, const std::function<void(GameObject*, std::function<void()>)>& fly,
                                std::function<void()> callback) {
    if (count <= 0) {
        // No icon to wait for: what the shower pays is paid now.
        if (callback) callback();
        return;
    }
    // Shared, because icons land after this method has returned. Icons that fail count down too:
    // with a count of 3 and no pool, the third failure runs the callback.
    auto left = std::make_shared<int>(count);
    auto landed = [left, callback] {
        if (--*left == 0 && callback) callback();
    };
    Pool* pool = poolCurrency.Get();
    for (int i = 0; i < count; ++i) {
        GameObject* icon = pool ? pool->GetObject() : nullptr;
        if (!icon) {
            Log::Error("CAMERA FX: no currency icon to fly");
            landed();
            continue;
        }
        Transform* t = icon->GetTransform();
        t->SetParent(canvasFX.Get(), false);
        // A pooled icon may still carry the scale and rotation of its last flight.
        t->SetLocalScale({1.0f, 1.0f});
        t->SetLocalRotation(0.0f);
        // Pool and icon may be destroyed during the flight. The return to the pool is then
        // skipped, but the landing still counts, so the callback is not held up.
        Ref<Pool> poolRef(pool);
        Ref<GameObject> iconRef(icon);
        auto back = [poolRef, iconRef, landed] {
            if (Pool* p = poolRef.Get())
                if (GameObject* go = iconRef.Get()) p->Back(go);
            landed();
        };
        if (!icon->GetComponent<UICurrencyFly>()) {
            // An icon that cannot fly would never land; it counts as landed at once.
            Log::Error("CAMERA FX: currency icon '" + icon->Name() + "' has no UICurrencyFly");
            back();
            continue;
        }
        fly(icon, back);
    }
}

void CameraFXController::MoveCurrencyTo(Vec2 to, int amount, std::function<void()> callback) {
    Vec2 c = GetCenterScreen();
    Vec2 q = GetRandomPositionAboutCenterScreen(1.0f);
    Vec2 start{c.x + q.x, c.y + q.y};
    // The start is drawn once, outside the lambda, so all icons of one shower leave from the same
    // place.
    Shower(ShowerCount(amount),
           [start, to](GameObject* icon, std::function<void()> back) {
               icon->GetTransform()->SetPosition(start);
               icon->GetComponent<UICurrencyFly>()->DoFly(start, to, std::move(back));
           },
           std::move(callback));
}

// Both positions are taken relative to the centre of the screen, which is added to each. The
// centre is read after the orthographic camera is enabled and captured by value, so all icons of
// the shower share it.
void CameraFXController::MoveCurrencyFromTo(Vec2 from, Vec2 to, int64_t amount, std::function<void()> callback) {
    EnableOrtho();
    Vec2 c = GetCenterScreen();
    Shower(ShowerCount(amount),
           [c, from, to](GameObject* icon, std::function<void()> back) {
               icon->GetTransform()->SetPosition({from.x + c.x, from.y + c.y});
               icon->GetComponent<UICurrencyFly>()->DoFly({to.x + c.x, to.y + c.y}, std::move(back));
           },
           std::move(callback));
}

void CameraFXController::CatchCurrency(int64_t amount, Vec2 position, const std::string& target,
                                       std::function<void()> onComplete) {
    GameSettings* gs = GameSettings::Instance();
    if (!gs || !gs->IsMetaBuild) return;
    Camera* main = Camera::Main();
    Camera* ortho = camUIOrtho.Get();
    if (!main || !ortho || main->OrthographicSize() <= 0.0f) return;
    // Converts a position from the main camera's scale to that of the interface camera: with sizes
    // 10 and 5, k is 0.5 and (4, 2) becomes (2, 1). The check above keeps the divisor above zero.
    float k = ortho->OrthographicSize() / main->OrthographicSize();
    if (target != "uiMoney") return;
    World* w = World::Current();
    GameObject* tagged = w ? w->FindWithTag(target) : nullptr;
    UIMoneyAnimator* money = tagged ? tagged->GetComponent<UIMoneyAnimator>() : nullptr;
    ui::Image* icon = money ? money->Icon() : nullptr;
    if (!icon) {
        Log::Warning("CAMERA FX: no money widget tagged " + target);
        return;
    }
    MoveCurrencyFromTo(position * k, icon->GetTransform()->Position(), amount, std::move(onComplete));
}

}  // namespace tp
