#pragma once
/// The revive offer of a continuous run: a button under a countdown dial that empties over
/// `_reviveDuration` while its picture pulses. The button runs the click action, the end of the
/// countdown the timer action; either closes the window. Taps of the run are off while it is open.
#include <functional>

#include "platform/Component.h"
#include "platform/tween/Tween.h"

namespace tp {

class GameObject;
class Transform;
class UIMenuPixelFlappy;
namespace ui {
class Button;
class Image;
}

class PixelFlappyReviveWindow : public Component {
public:
    static constexpr float SCALE_K = 1.15f;
    static constexpr int SCALE_COUNT = 6;

    Ref<GameObject> _window;
    /// Seconds of the offer.
    float _reviveDuration = 5.0f;
    /// Its fill shows the time left.
    Ref<ui::Image> _image;
    Ref<Transform> _scaledObject;
    Ref<ui::Button> _button;
    Ref<UIMenuPixelFlappy> _menu;

    /// Hooks the button (once, when the processor starts).
    void Init();
    void Open(std::function<void()> clickAction, std::function<void()> timerAction);
    bool IsOpen() const;

    void Fields(FieldReader& f) override;

private:
    void StartReviveAnimation(std::function<void()> onComplete);
    void Close();
    void OnButtonClick();
    void CancelRevive();

    Sequence _sequence;
    std::function<void()> _clickAction;
    std::function<void()> _timerAction;
    bool m_hooked = false;
};

}  // namespace tp
