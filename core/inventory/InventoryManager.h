#pragma once
/// The player's items (level-skip tickets): an in-memory storage fed at start by two providers,
/// one restoring the stored amounts and one granting a new player's start items; every change of
/// an amount is stored at once. Owned by the game manager.
#include <memory>
#include <vector>

#include "core/inventory/InventoryItemFabric.h"
#include "core/inventory/InventoryItemStorage.h"
#include "core/inventory/InventorySaveLoadProvider.h"
#include "core/inventory/InventoryStartItemsProvider.h"

namespace tp {

class InventoryManager {
public:
    /// Clears, then runs the save provider and the start-items provider, in that order.
    void Initialize();
    /// Not initialised; the providers lose their subscribers; the storage is emptied.
    void Clear();
    bool Initialized() const { return m_initialized; }

    /// The held item of that ID, or nullptr.
    InventoryItemPtr GetItem(InventoryItemID id) const;
    void AddItem(const InventoryItemPtr& item);
    std::vector<InventoryItemPtr> GetAllItems() const;

    InventoryItemStorage* Storage() const { return m_storage.get(); }
    InventorySaveLoadProvider* SaveProvider() const { return m_saveProvider.get(); }
    InventoryStartItemsProvider* StartItemsProvider() const { return m_startItemsProvider.get(); }

private:
    void OnItemCreated(const InventoryItemPtr& item);

    std::shared_ptr<InventoryItemStorage> m_storage;
    std::shared_ptr<InventoryItemFabric> m_fabric;
    std::unique_ptr<InventorySaveLoadProvider> m_saveProvider;
    std::unique_ptr<InventoryStartItemsProvider> m_startItemsProvider;
    bool m_initialized = false;
};

}  // namespace tp
