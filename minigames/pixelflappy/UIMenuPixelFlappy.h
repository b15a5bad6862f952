#pragma once
/// The on-screen side of a pixel flappy run, in the level's scene: the full-screen tap button, the
/// tap-to-fly and start captions, the passed-pipes counter, the progress bar, the fail caption with
/// its dimming blocker and the device frame around the play field.
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class Canvas;
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// Fills at a fixed rate, set so that it is full when the finish line reaches the fish.
class UIProgressBarPixelFlappy : public Component {
public:
    Ref<ui::Image> imgFill;

    void Setup(float speed);
    void StartProgress() { m_started = true; }
    /// Stops where it is.
    void PauseProgress() { m_started = false; }
    /// Stops full.
    void StopProgress();
    /// Stops empty.
    void Clear();
    bool IsStarted() const { return m_started; }
    float Fill() const;
    float Speed() const { return m_speed; }

    void Fields(FieldReader& f) override;
    void Update() override;

private:
    float m_speed = 2.0f;
    bool m_started = false;
};

class UIMenuPixelFlappy : public Component {
public:
    /// The count shown for a level without a pipe count.
    static constexpr int m_fakeTarget = 274295;

    /// A tap while the run is live.
    Event<> OnTapButtonEvent;

    Ref<ui::Image> imgBG;
    Ref<Transform> txtTapToFly;
    Ref<GameObject> txtTimeToFun;
    Ref<ui::Text> txtPipesPassed;
    Ref<ui::Image> tapIcon;
    Ref<ui::Button> btnTap;
    Ref<ui::Image> imgBlocker;
    Ref<ui::Text> txtFail;
    Ref<GameObject> panelDevice;
    Ref<UIProgressBarPixelFlappy> progressBar;

    /// A new run of `pipes` pipes whose bar fills at `speed` per second; taps pass from now on.
    void Setup(int pipes, float speed);
    /// The run goes on after a revive: captions back, the counter and the bar as they were.
    void SetupContinuous();
    /// "<passed>/<count>", a count of 0 or less showing the endless target.
    void SetPipesPassed(int passed, int count);
    /// Taps stop passing; the bar jumps to full.
    void StopGame();
    /// Taps stop passing; the bar stays where it is.
    void PauseGame();
    void ShowFail();
    void ShowDevice();
    void HideDevice();
    void HideTimeToFun();
    /// The tap surface stops / starts catching touches.
    void DisableTapButton();
    void EnableTapButton();
    void Show();
    void Hide();

    bool IsLive() const { return m_gameStarted; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClickTap();
    void ShowTapToFly();
    void HideTapToFly();
    void ShowTimeToFun();
    void SetElementsOnStart();
    void PunchPassed();
    void ShowWrongAnswer();

    Ref<Canvas> m_canvas;
    bool m_gameStarted = false;
};

}  // namespace tp
