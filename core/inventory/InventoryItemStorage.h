#pragma once
/// The items the player holds, in insertion order, at most one per ID.
#include <vector>

#include "core/inventory/InventoryItem.h"

namespace tp {

class InventoryItemStorage {
public:
    Event<InventoryItemStorage*, InventoryItem*> OnStorageItemAdded;
    Event<InventoryItemStorage*, InventoryItem*> OnStorageItemRemoved;

    /// Nothing for a null item. When an item with the same ID is held, that item's Add takes the
    /// new record's amount (the record itself is dropped); otherwise the item is appended.
    void AddItem(const InventoryItemPtr& item);
    /// Removes the item with that ID and raises OnStorageItemRemoved for it.
    void RemoveItem(int id);
    /// The first item with that ID, or nullptr.
    InventoryItemPtr GetItem(int id) const;
    std::vector<InventoryItemPtr> GetAllItems() const { return m_items; }
    /// Removes every item (raising the removal events).
    void Clear();
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<InventoryItemPtr> m_items;
};

}  // namespace tp
