/*
 * Creates items from the configured start entries and passes them to the OnItemCreated
 * subscribers. It acts only while the storage is empty, so stored amounts must be restored before
 * it runs.
 */
#include "core/inventory/InventoryStartItemsProvider.h"

#include "core/GameSettings.h"
#include "core/inventory/AdditionalSettingsStartInventoryItems.h"

namespace tp {

void InventoryStartItemsProvider::Initialize() {
    // Checked once, before the loop: ticket entries of 2 and 3 are both granted, and the storage
    // merges them into 5.
    if (!m_fabric || (m_storage && m_storage->Count() > 0)) return;
    const PublishSettings* publish = m_publish;
    if (!publish) {
        GameSettings* gs = GameSettings::Instance();
        publish = gs ? gs->Publish.get() : nullptr;
    }
    auto* start = publish ? publish->GetAdditionalGameSettings<AdditionalSettingsStartInventoryItems>() : nullptr;
    if (!start) return;
    for (const auto& entry : start->StartupItems)
        if (InventoryItemPtr item = m_fabric->CreateItem(static_cast<int>(entry.ID), entry.Amount))
            OnItemCreated.Invoke(item);
}

void InventoryStartItemsProvider::Clear() {
    OnInitialized.Clear();
    OnItemCreated.Clear();
}

}  // namespace tp
