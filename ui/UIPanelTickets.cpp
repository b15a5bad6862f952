/*
 * Mirrors the amount of one inventory item in a label. Initialize finds the item and subscribes to
 * its changes, and from then on each change, like each enable, re-reads the amount through
 * UpdateAmountUI.
 */
#include "ui/UIPanelTickets.h"

#include "core/GameManager.h"
#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventoryManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelTickets);

void UIPanelTickets::Fields(FieldReader& f) {
    f("container", container);
    f("_countLabel", _countLabel);
}

void UIPanelTickets::Show() { UIAnim::SetActive(container.Get(), true); }
void UIPanelTickets::Hide() { UIAnim::SetActive(container.Get(), false); }

// Without a manager or item the label stays as it is. The explicit update at the end is needed
// because the event reports only later changes.
void UIPanelTickets::Initialize() {
    GameManager* gm = GameManager::Instance();
    InventoryItemPtr item = gm ? gm->Inventory().GetItem(InventoryItemID::SkipTicket) : nullptr;
    if (!item) return;
    _ticketItem = item;
    Ref<UIPanelTickets> self(this);
    m_subscription = item->OnAmountChanged.Add([self](InventoryItem* i, int diff) {
        if (UIPanelTickets* me = self.Get()) me->OnChangeTicketsAmount(i, diff);
    });
    UpdateAmountUI();
}

void UIPanelTickets::OnDestroy() {
    // A subscription of 0 means that Initialize never subscribed.
    if (auto item = _ticketItem.lock(); item && m_subscription) item->OnAmountChanged.Remove(m_subscription);
}

void UIPanelTickets::UpdateAmountUI() {
    // An enable before Start finds no item yet and leaves the label alone.
    if (auto item = _ticketItem.lock()) SetAmount(item->Amount());
}

void UIPanelTickets::SetAmount(int val) {
    if (ui::Text* t = _countLabel.Get()) t->SetText(std::to_string(val));
}

}  // namespace tp
