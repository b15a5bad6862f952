/*
 * Follows touches on the handle colliders and gives each qualifying hit to ProcessInfo, which
 * subclasses override to act on it. Start builds the layer mask that ProbeAt needs, and Update
 * polls touches only while the level is unfinished and a main camera has been found. m_waitTouch
 * gates the input, while m_isTouched and m_startTouchPos carry a gesture across frames.
 */
#include "core/levels/LevelUserHandlerBase.h"

#include "core/levels/LevelUi.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/input/Input.h"

namespace tp {

// A value outside the enumeration also gives "None".
const char* LevelUserHandlerBase::HandlerTypeName(eHandlerType t) {
    switch (t) {
        case eHandlerType::None: return "None";
        case eHandlerType::Buttons: return "Buttons";
        case eHandlerType::Valves: return "Valves";
        case eHandlerType::Flappy: return "Flappy";
        case eHandlerType::Pipes: return "Pipes";
        case eHandlerType::FlappyPixel: return "FlappyPixel";
        case eHandlerType::ChatMaster: return "ChatMaster";
        case eHandlerType::Scissors: return "Scissors";
        case eHandlerType::Circles: return "Circles";
    }
    return "None";
}

void LevelUserHandlerBase::Awake() { SetHandlerType(); }

void LevelUserHandlerBase::Start() { m_mask = Layers::GetMask({"UserCollider"}); }

void LevelUserHandlerBase::Update() {
    if (m_isCompleteLevel) return;
    // The lookup is repeated each frame until it succeeds and then stops.
    if (!m_camMain) m_camMain = TouchTargets::HasMainCamera();
    if (m_camMain) touchUpdate();
}

HandleHit LevelUserHandlerBase::ProbeAt(Vec2 screen) {
    HandleHit hit = TouchTargets::Probe(screen, m_mask);
    if (hit.Hit()) LevelUi::SpeedUpMoneyCounter(1000.0f, 1.5f);
    return hit;
}

void LevelUserHandlerBase::touchUpdate() {
    if (!m_waitTouch) return;
    const auto& touches = Input::Touches();
    for (const Touch& t : touches) {
        // A consumed hit may close the handler, or a callback end the level.
        if (!m_waitTouch || m_isCompleteLevel) return;
        switch (t.phase) {
            case TouchPhase::Began:
                // A second finger landing during a gesture leaves the start point alone, so the
                // swipe distance is still measured from the first.
                if (!m_isTouched) {
                    m_isTouched = true;
                    m_startTouchPos = t.position;
                }
                break;
            case TouchPhase::Moved: {
                if (!m_isTouched) break;
                HandleHit hit = ProbeAt(t.position);
                if (!hit.Hit()) {
                    m_isTouched = false;  // the gesture left the handles
                    break;
                }
                // The distance must exceed the threshold: exactly 70 pixels is not enough.
                // Clearing the flag after a consumed hit keeps the later release from handling the
                // same gesture again.
                if (Vec2::Distance(m_startTouchPos, t.position) > m_swipeThreshould && ProcessInfo(hit)) {
                    m_isTouched = false;
                    return;
                }
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                // The flag is cleared before ProcessInfo runs, so the gesture is over whatever the
                // handler does. No distance is required here, which is what lets a plain tap work.
                bool followed = m_isTouched;
                m_isTouched = false;
                if (followed) {
                    HandleHit hit = ProbeAt(t.position);
                    if (hit.Hit() && ProcessInfo(hit)) return;
                }
                break;
            }
            default: break;
        }
    }
}

void LevelUserHandlerBase::mouseUpdate() {
    if (!m_waitTouch || !Input::GetMouseButtonDown(0)) return;
    Log::Info("Clicked");
    HandleHit hit = ProbeAt(Input::MousePosition());
    if (hit.Hit()) ProcessInfo(hit);
}

bool LevelUserHandlerBase::ProcessInfo(const HandleHit&) { return false; }

}  // namespace tp
