#pragma once
/// The flappy game's panel of the interface manager: the pipes passed and the tap-to-fly caption,
/// which shakes until the fish takes off. Shown only while a flappy level runs.
#include <vector>

#include "platform/Component.h"

namespace tp {

class FlappyFish;
class GameObject;
class IUpdatableView;
class Transform;
namespace ui {
class Text;
}

class UIPanelLevelFlappy : public Component {
public:
    Ref<GameObject> container;
    Ref<Transform> txtTapToFly;
    Ref<ui::Text> txtPipesPassed;

    /// Shows the count of the running scene's fish and follows it; the caption shakes.
    void Show();
    /// Stops following the fish (when there is one) and hides.
    void Hide();
    void HideTapToFly();

    bool IsShown() const;
    bool IsFollowingFish() const { return static_cast<bool>(m_fish); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void InitData();
    void ShowTapToFly();
    void OnPipesPassed(int passed);
    void Detach();

    /// The IUpdatableView components among the children (weak: a destroyed one drops out).
    std::vector<Ref<Component>> m_updatableViews;
    Ref<FlappyFish> m_fish;
};

}  // namespace tp
