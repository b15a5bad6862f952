#pragma once
/// The settings widget: a gear that unfolds a short column (vibration, sound, the version, rate
/// me) on a plate and folds it again. While unfolded it cycles the player's identifiers every
/// 2 seconds so that support can read them off the screen; a tap outside folds it.
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"

namespace tp {

class Camera;
class CanvasGroup;
class RectTransform;
class UIToggleButton;
namespace ui {
class Button;
class Text;
}  // namespace ui

class UIPanelOptions : public Component {
public:
    Ref<RectTransform> trImageBG;
    Ref<ui::Button> btnSettings;
    Ref<UIToggleButton> btnSound;
    Ref<UIToggleButton> btnVibro;
    Ref<ui::Button> btnRateme;
    Ref<ui::Text> txtVersion;
    Ref<ui::Text> txtProfile;
    Ref<Camera> cameraUI;

    /// True when unfolding starts, false when folding has finished.
    Event<bool> OnChangePanelStateEvent;

    static constexpr float kBgSize = 180.0f;

    void HidePanel();
    void ShowButtons();
    void OnClickSettings();
    void OnClickSound(bool v);
    void OnClickVibro(bool v);
    void OnClickRateMe();
    bool IsShown() const { return m_isBtnsShown; }
    size_t ItemCount() const { return m_btnsList.size(); }
    bool ProfileUpdaterRunning() const { return m_profileUpdater.IsRunning(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RebuildList();
    void StopAnimations();
    Task ProfileUpdater();

    std::vector<Ref<CanvasGroup>> m_btnsList;
    bool m_isBtnsShown = true;
    float m_bgSize = kBgSize;
    CoroutineHandle m_profileUpdater;
    bool m_awake = false;
};

}  // namespace tp
