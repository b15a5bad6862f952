#pragma once
/// Restores the stored amounts at start and stores an item's amount whenever it changes: one
/// integer preference per item, the key being the item's name ("SkipTicket").
#include <memory>

#include "core/inventory/InventoryItemCreationProvider.h"
#include "core/inventory/InventoryItemFabric.h"
#include "core/inventory/InventoryItemStorage.h"

namespace tp {

class InventorySaveLoadProvider : public InventoryItemCreationProvider {
public:
    /// Hooks the save handler to every item of the storage and to the storage's added and
    /// removed items.
    InventorySaveLoadProvider(std::shared_ptr<InventoryItemStorage> storage, std::shared_ptr<InventoryItemFabric> fabric);
    ~InventorySaveLoadProvider() override;

    bool Initialized() const override { return m_initialized; }
    /// Once until Clear: loads the stored items and raises OnInitialized(true).
    void Initialize() override;
    void Clear() override;
    /// Writes every stored item's amount under its name; false without a storage.
    bool Save();

private:
    void Load();
    void OnItemAdded(InventoryItemStorage* storage, InventoryItem* item);
    void OnItemRemoved(InventoryItemStorage* storage, InventoryItem* item);
    void OnItemAmountChanged(InventoryItem* item, int diff);
    void Hook(InventoryItem* item);

    std::shared_ptr<InventoryItemStorage> m_storage;
    std::shared_ptr<InventoryItemFabric> m_fabric;
    bool m_initialized = false;
};

}  // namespace tp
