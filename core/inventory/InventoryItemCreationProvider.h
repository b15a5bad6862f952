#pragma once
/// A source of item records at start: the stored amounts, or the start items of a new player.
#include "core/inventory/InventoryItem.h"

namespace tp {

class InventoryItemCreationProvider {
public:
    virtual ~InventoryItemCreationProvider() = default;

    Event<bool> OnInitialized;
    /// Raised for each item the provider makes; the manager puts it into the storage.
    Event<const InventoryItemPtr&> OnItemCreated;

    virtual bool Initialized() const = 0;
    virtual void Initialize() = 0;
    /// Drops the subscribers (and, for the save provider, its Initialized flag).
    virtual void Clear() = 0;
};

}  // namespace tp
