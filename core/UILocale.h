#pragma once
/// Fills the label on its object with the text of `key` in the current language, each time it is
/// enabled or asked to update.
#include <string>

#include "platform/Component.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace tp {

class UILocale : public Component {
public:
    std::string key;
    /// The label (found on the object when not set).
    Ref<ui::Text> label;
    /// A text drawn in the scene: the label of a sprite renderer (found on the object when not set).
    Ref<SpriteRenderer> textMesh;
    /// A rich-text label, written too when set.
    Ref<ui::Text> textMeshProUI;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    /// Writes the text of `key` again.
    void UpdateLabel();
    /// Writes `text` into every target.
    void Set(const std::string& text);

private:
    void FindTargets();
};

}  // namespace tp
