#pragma once
/// How many level-skip tickets the player holds (the inventory item 2000), shown with the money
/// counter while a level runs. It follows the item's amount from its first frame on.
#include <memory>

#include "platform/Component.h"

namespace tp {

class InventoryItem;
namespace ui {
class Text;
}

class UIPanelTickets : public Component {
public:
    Ref<GameObject> container;
    Ref<ui::Text> _countLabel;

    void Show();
    void Hide();
    void Initialize();
    void UpdateAmountUI();
    void SetAmount(int val);

    void Fields(FieldReader& f) override;
    void Start() override { Initialize(); }
    void OnEnable() override { UpdateAmountUI(); }
    void OnDestroy() override;

private:
    void OnChangeTicketsAmount(InventoryItem*, int) { UpdateAmountUI(); }
    std::weak_ptr<InventoryItem> _ticketItem;
    uint64_t m_subscription = 0;
};

}  // namespace tp
