/*
 * Joins one storage with two item sources and runs the sources so that the items they create land
 * in the storage. Before the first Initialize there is no storage: lookups give nullptr or an
 * empty list, and added items are dropped.
 */
#include "core/inventory/InventoryManager.h"

#include "platform/Log.h"

namespace tp {

// Emptying the storage writes nothing to the preferences, so stored amounts outlive a Clear. The
// objects themselves are kept, and with them the save provider's subscriptions to the storage,
// which only its constructor makes.
void InventoryManager::Clear() {
    m_initialized = false;
    if (m_saveProvider) m_saveProvider->Clear();
    if (m_startItemsProvider) m_startItemsProvider->Clear();
    if (m_storage) m_storage->Clear();
}

void InventoryManager::Initialize() {
    Clear();
    if (!m_storage) m_storage = std::make_shared<InventoryItemStorage>();
    if (!m_fabric) m_fabric = std::make_shared<InventoryItemFabric>();
    if (!m_saveProvider) m_saveProvider = std::make_unique<InventorySaveLoadProvider>(m_storage, m_fabric);
    if (!m_startItemsProvider) m_startItemsProvider = std::make_unique<InventoryStartItemsProvider>(m_storage, m_fabric);
    // The save provider must run first, because the start-items provider grants only while the
    // storage is empty. A stored amount of 0 still makes an item and so prevents the grant.
    for (InventoryItemCreationProvider* p : {static_cast<InventoryItemCreationProvider*>(m_saveProvider.get()),
                                             static_cast<InventoryItemCreationProvider*>(m_startItemsProvider.get())}) {
        // Keeps one subscription per provider. With two, a new item of 3 would be put in, then
        // found as held and added to itself, giving 6.
        p->OnItemCreated.Remove(this, &InventoryManager::OnItemCreated);
        p->OnItemCreated.Add(this, &InventoryManager::OnItemCreated);
        p->Initialize();
    }
    m_initialized = true;
    Log::Info("INVENTORY Initialized: True");
}

void InventoryManager::OnItemCreated(const InventoryItemPtr& item) {
    if (m_storage) m_storage->AddItem(item);
}

InventoryItemPtr InventoryManager::GetItem(InventoryItemID id) const {
    return m_storage ? m_storage->GetItem(static_cast<int>(id)) : nullptr;
}

void InventoryManager::AddItem(const InventoryItemPtr& item) {
    if (m_storage) m_storage->AddItem(item);
}

std::vector<InventoryItemPtr> InventoryManager::GetAllItems() const {
    return m_storage ? m_storage->GetAllItems() : std::vector<InventoryItemPtr>{};
}

}  // namespace tp
