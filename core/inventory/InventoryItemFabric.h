#pragma once
/// Makes item records and translates between item IDs and names. Only tickets are ever made.
#include <optional>
#include <string>
#include <vector>

#include "core/inventory/InventoryItem.h"

namespace tp {

class InventoryItemFabric {
public:
    /// A ticket record for `SkipTicket`; nullptr for any other ID (no coin item is made).
    InventoryItemPtr CreateItem(int id, int amount) const;
    InventoryItemPtr CreateItem(const std::string& name, int amount) const { return CreateItem(GetItemID(name), amount); }

    /// The ID named `name` (exact case), or the value of a decimal number (defined or not);
    /// -1 for an empty name or one that names no value.
    static int GetItemID(const std::string& name);
    /// The name of a defined ID, else nothing.
    static std::optional<std::string> GetItemName(int id);
    /// In value order: 1000, 2000.
    static std::vector<int> GetAllItemIDs();
    /// "Coin", "SkipTicket".
    static std::vector<std::string> GetAllItemNames();
};

}  // namespace tp
