#pragma once
/// A dialog known to the interface manager by name: open while its container is shown.
#include <string>

#include "platform/Component.h"
#include "ui/UIViews.h"

namespace tp {

class SimpleDialogPanel : public Component, public IDialogPanel {
public:
    std::string _dialogName;
    Ref<GameObject> _container;

    std::string Name() const override { return _dialogName; }
    /// The container is set and active in the scene.
    bool IsOpen() const override;
    void Fields(FieldReader& f) override;
};

}  // namespace tp
