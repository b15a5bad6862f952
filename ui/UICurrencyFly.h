#pragma once
/// One pooled currency icon of the screen effects: it flies to a point along a curve bent
/// towards a random point near the centre of the screen, then grows and fades, and reports the
/// end of its flight once.
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

namespace ui {
class Image;
}

class UICurrencyFly : public Component {
public:
    /// The icon's image (the one on its object when not set).
    Ref<ui::Image> m_image;

    /// From where the icon stands.
    void DoFly(Vec2 to, std::function<void()> endCallback);
    /// From `from` (where the caller placed it).
    void DoFly(Vec2 from, Vec2 to, std::function<void()> endCallback);

    void Fields(FieldReader& f) override;

private:
    void Prepare(std::function<void()> endCallback);
    void GrowAndFade(float scaleDelay, float fadeDelay);
    std::function<void()> m_endCallback;
};

}  // namespace tp
