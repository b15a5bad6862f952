/*
 * Keeps item amounts and integer preferences in step. The constructor subscribes to the storage,
 * each added item gets a change handler, and that handler writes the new amount. Initialize works
 * the other way, creating items from stored values and passing them out through OnItemCreated, so
 * a subscriber must be in place before it runs or the restored items go nowhere.
 */
#include "core/inventory/InventorySaveLoadProvider.h"

#include "platform/Preferences.h"

namespace tp {

InventorySaveLoadProvider::InventorySaveLoadProvider(std::shared_ptr<InventoryItemStorage> storage,
                                                     std::shared_ptr<InventoryItemFabric> fabric)
    : m_storage(std::move(storage)), m_fabric(std::move(fabric)) {
    if (!m_storage) return;
    // Items already in the storage raise no added notice, so they are hooked here.
    for (const auto& item : m_storage->GetAllItems()) Hook(item.get());
    m_storage->OnStorageItemAdded.Add(this, &InventorySaveLoadProvider::OnItemAdded);
    m_storage->OnStorageItemRemoved.Add(this, &InventorySaveLoadProvider::OnItemRemoved);
}

InventorySaveLoadProvider::~InventorySaveLoadProvider() {
    // Items may be held elsewhere after the inventory goes; they must not call back into us.
    if (!m_storage) return;
    for (const auto& item : m_storage->GetAllItems())
        item->OnAmountChanged.Remove(this, &InventorySaveLoadProvider::OnItemAmountChanged);
    m_storage->OnStorageItemAdded.Remove(this, &InventorySaveLoadProvider::OnItemAdded);
    m_storage->OnStorageItemRemoved.Remove(this, &InventorySaveLoadProvider::OnItemRemoved);
}

// Removing first leaves one subscription per item even if Hook runs twice for it, so a change is
// written once.
void InventorySaveLoadProvider::Hook(InventoryItem* item) {
    item->OnAmountChanged.Remove(this, &InventorySaveLoadProvider::OnItemAmountChanged);
    item->OnAmountChanged.Add(this, &InventorySaveLoadProvider::OnItemAmountChanged);
}

void InventorySaveLoadProvider::OnItemAdded(InventoryItemStorage*, InventoryItem* item) {
    if (item) Hook(item);
}

void InventorySaveLoadProvider::OnItemRemoved(InventoryItemStorage*, InventoryItem* item) {
    if (item) item->OnAmountChanged.Remove(this, &InventorySaveLoadProvider::OnItemAmountChanged);
}

void InventorySaveLoadProvider::OnItemAmountChanged(InventoryItem* item, int) {
    if (!item) return;
    std::optional<std::string> name = InventoryItemFabric::GetItemName(item->ID());
    // The key comes from the ID's defined name, so a change of an item with an undefined ID, such
    // as 77, is not stored.
    if (!name || name->empty()) return;
    Preferences::SetInt(*name, item->Amount());
    // Like every other progress value, a change is on disk before the caller goes on.
    Preferences::Save();
}

void InventorySaveLoadProvider::Initialize() {
    if (m_initialized) return;
    m_initialized = true;
    Load();
    OnInitialized.Invoke(true);
}

// The subscriptions to the storage stay, since only the constructor makes them; amounts are still
// saved after the next Initialize.
void InventorySaveLoadProvider::Clear() {
    OnInitialized.Clear();
    OnItemCreated.Clear();
    m_initialized = false;
}

void InventorySaveLoadProvider::Load() {
    if (!m_fabric) return;
    for (const std::string& name : InventoryItemFabric::GetAllItemNames()) {
        // A missing key is skipped, not read as 0: even an item with amount 0 would keep a new
        // player from getting the start items.
        if (!Preferences::HasKey(name)) continue;
        InventoryItemPtr item = m_fabric->CreateItem(name, Preferences::GetInt(name, 0));
        // A stored `Coin` value makes no item, so nothing is raised for it.
        if (item) OnItemCreated.Invoke(item);
    }
}

bool InventorySaveLoadProvider::Save() {
    if (!m_storage) return false;
    for (const auto& item : m_storage->GetAllItems()) Preferences::SetInt(item->Name(), item->Amount());
    Preferences::Save();
    return true;
}

}  // namespace tp
