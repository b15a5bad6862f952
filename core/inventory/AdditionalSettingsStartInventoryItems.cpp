/*
 * Binds the keys `StartupItems`, `ID` and `Amount` to the members they fill, passing a range of 0
 * to 1000000000 for each amount.
 */
#include "core/inventory/AdditionalSettingsStartInventoryItems.h"

namespace tp {

TP_REGISTER_ADDITIONAL_SETTINGS(AdditionalSettingsStartInventoryItems);

void AdditionalSettingsStartInventoryItems::Entry::Fields(FieldReader& f) {
    f("ID", ID);
    f("Amount", Amount, Range{0, 1000000000});
}

void AdditionalSettingsStartInventoryItems::Fields(FieldReader& f) { f("StartupItems", StartupItems); }

}  // namespace tp
