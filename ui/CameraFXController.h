#pragma once
/// The screen effects: the small fireworks (left, right, confetti), the big fireworks with their
/// sound and haptic series, the switch between the orthographic and the "perspective" interface
/// camera, and showers of currency icons flying to the interface (`MoveCurrencyTo`,
/// `MoveCurrencyFromTo`, `CatchCurrency`). A shower's callback runs once, when its last icon has
/// landed, and at once when no icon can fly.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/Math.h"

namespace tp {

class Camera;
class Canvas;
class Pool;
class UIParticleSystem;

class CameraFXController : public Singleton<CameraFXController> {
public:
    Ref<Camera> camUIOrtho;
    Ref<Camera> camUIPersp;
    Ref<UIParticleSystem> psLeft;
    Ref<UIParticleSystem> psRight;
    Ref<UIParticleSystem> psConfetti;
    std::vector<Ref<UIParticleSystem>> psBigFirewokrs;
    /// Currency icons, each with a UICurrencyFly.
    Ref<Pool> poolCurrency;
    /// Parent of the flying icons (a canvas).
    Ref<Transform> canvasFX;
    /// Small fireworks are suppressed while set.
    bool isLocked = false;

    Camera* OrthoCamera() const { return camUIOrtho.Get(); }
    Canvas* GetCanvas() const;

    /// The small fireworks, one after another 0.2 s apart; nothing while locked.
    void StartFireworks();
    /// The big fireworks, their sound and four success pulses; not affected by the lock.
    void StartBigFireworks();
    /// Every firework off and every step of the effects stopped.
    void Clear();
    void LockFireworks(bool doLock);
    void EnableOrtho();
    void EnablePerspective();

    /// A shower from near the centre of the screen to `to`; more than 9 icons become 10 to 19.
    void MoveCurrencyTo(Vec2 to, int amount, std::function<void()> callback);
    /// A shower from `from` to `to`, both offsets from the centre of the screen.
    void MoveCurrencyFromTo(Vec2 from, Vec2 to, int64_t amount, std::function<void()> callback);
    /// Coins won at a world point of the level fly to the money widget tagged `target`. Only in
    /// a meta build and for the target "uiMoney"; otherwise nothing flies and nothing is called.
    void CatchCurrency(int64_t amount, Vec2 position, const std::string& target, std::function<void()> onComplete);

    /// The world point of the screen's centre, as the orthographic interface camera sees it.
    Vec2 GetCenterScreen() const;
    /// A random point within h × w × scale of the centre (h the camera's half height, w the aspect).
    Vec2 GetRandomPositionAboutCenterScreen(float scale) const;

    void Fields(FieldReader& f) override;

private:
    Task FireworksSteps();
    Task BigFireworksHaptics();
    /// Starts `count` icons; each runs `fly` on its UICurrencyFly (or lands at once without one).
    void Shower(int count, const std::function<void(GameObject*, std::function<void()>)>& fly,
                std::function<void()> callback);
    static int ShowerCount(int64_t amount);
};

}  // namespace tp
