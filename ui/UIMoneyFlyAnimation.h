#pragma once
/// A burst of coins: they scatter around a source point, shake, and fly one after another to a
/// target on the interface, with an optional pulsing score label at the source. The arrival of
/// the third coin runs the caller's callback; when all have arrived the flight cleans up.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"
#include "ui/SceneEvent.h"

namespace tp {

class CanvasGroup;
class Template;
namespace ui {
class Text;
}

class UIMoneyFlyAnimation : public Component {
public:
    struct SourceDesc {
        /// Faded out as the coins leave (may be absent).
        Ref<CanvasGroup> canvas;
        /// Where the coins appear.
        Ref<Transform> startPosition;
        /// Where they scatter around, and where the score label stands.
        Ref<Transform> roundPosition;
        /// Size of the scatter ring, world units; (0, 0) stands for (2, 0.5).
        Vec2 roundScale{};
        void Fields(FieldReader& f);
    };
    struct FlyItem {
        Ref<GameObject> item;
        Sequence sequence;
        bool completed = false;
    };

    std::vector<SourceDesc> fromPosition;
    Ref<Transform> toPosition;
    /// The coin instantiated per coin.
    std::shared_ptr<Template> flyItem;
    /// The amount shown at the source (may be absent).
    Ref<ui::Text> score;
    /// Raised when every coin of a flight has arrived.
    SceneEvent OnAnimationComplete;

    /// `count` coins from source `startPos`; `callback` runs when the third arrives.
    void StartAnimation(int startPos, int count, int64_t scoreValue, std::function<void()> callback);
    /// Replaces every source by this one.
    void SetupSource(CanvasGroup* canvas, Transform* from, Transform* round, Vec2 roundScale);
    /// A missing target is ignored.
    void setTarget(Transform* target);
    void SetupFlyItem(std::shared_ptr<Template> item);
    /// Stops and destroys the coins in flight and stops the score pulse.
    void Clear();
    void PulseScore();

    bool completed() const { return m_completed; }
    int targetReached() const { return m_targetReached; }
    /// The coins in flight (empty when none is).
    const std::vector<FlyItem>& Items() const;
    bool HasItems() const { return m_items.has_value(); }

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnDestroy() override;

private:
    void Arrived(size_t index);
    bool m_completed = false;
    int m_targetReached = 0;
    Ref<Transform> m_flySource;
    std::optional<std::vector<FlyItem>> m_items;
    std::function<void()> m_callback;
    Sequence m_pulser;
};

}  // namespace tp
