/*
 * Keeps the held items and reports additions and removals after the list has changed, so handlers
 * see the new state.
 */
#include "core/inventory/InventoryItemStorage.h"

namespace tp {

void InventoryItemStorage::AddItem(const InventoryItemPtr& item) {
    if (!item) return;
    if (InventoryItemPtr held = GetItem(item->ID())) {
        // Going through Add notifies the held item's subscribers, and no added notice is raised: 2
        // held and 3 new give 5.
        held->Add(item->Amount());
        return;
    }
    m_items.push_back(item);
    OnStorageItemAdded.Invoke(this, item.get());
}

void InventoryItemStorage::RemoveItem(int id) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if ((*it)->ID() != id) continue;
        InventoryItemPtr item = *it;  // alive through the notice
        m_items.erase(it);
        OnStorageItemRemoved.Invoke(this, item.get());
        // The erase made the iterator invalid, so the loop must end here.
        return;
    }
}

InventoryItemPtr InventoryItemStorage::GetItem(int id) const {
    for (const auto& item : m_items)
        if (item->ID() == id) return item;
    return nullptr;
}

void InventoryItemStorage::Clear() {
    // A copy is walked because RemoveItem erases from `m_items` during the loop.
    std::vector<InventoryItemPtr> items = m_items;
    for (const auto& item : items) RemoveItem(item->ID());
    m_items.clear();
}

}  // namespace tp
