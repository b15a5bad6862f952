#pragma once
/// Grants the start items of the publish settings to a player who holds nothing yet.
#include <memory>

#include "core/inventory/InventoryItemCreationProvider.h"
#include "core/inventory/InventoryItemFabric.h"
#include "core/inventory/InventoryItemStorage.h"

namespace tp {

class PublishSettings;

class InventoryStartItemsProvider : public InventoryItemCreationProvider {
public:
    InventoryStartItemsProvider(std::shared_ptr<InventoryItemStorage> storage, std::shared_ptr<InventoryItemFabric> fabric)
        : m_storage(std::move(storage)), m_fabric(std::move(fabric)) {}

    bool Initialized() const override { return true; }
    /// Nothing when the storage holds an item already; else one item per start entry.
    void Initialize() override;
    void Clear() override;

    /// Where the start items are read; the game settings' publish settings when not set (tests set it).
    void SetPublishSettings(const PublishSettings* publish) { m_publish = publish; }

private:
    std::shared_ptr<InventoryItemStorage> m_storage;
    std::shared_ptr<InventoryItemFabric> m_fabric;
    const PublishSettings* m_publish = nullptr;
};

}  // namespace tp
