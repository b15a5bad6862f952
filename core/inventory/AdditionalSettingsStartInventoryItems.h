#pragma once
/// The items a new player starts with, an additional settings asset of the publish settings:
///   { "type": "AdditionalSettingsStartInventoryItems", "StartupItems": [ { "ID": 2000, "Amount": 3 } ] }
#include <vector>

#include "core/GameSettings.h"
#include "core/inventory/InventoryItem.h"

namespace tp {

class AdditionalSettingsStartInventoryItems : public AdditionalGameSettings {
public:
    struct Entry {
        InventoryItemID ID = InventoryItemID::SkipTicket;
        int Amount = 0;
        void Fields(FieldReader& f);
    };
    std::vector<Entry> StartupItems;

    void Fields(FieldReader& f) override;
};

}  // namespace tp
