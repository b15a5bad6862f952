/*
 * Changes an item's amount and tells its subscribers once the new amount is set, so a handler can
 * read it from the item.
 */
#include "core/inventory/InventoryItem.h"

namespace tp {

bool InventoryItem::Add(int amount) {
    // Widened to long long because negating the smallest int would overflow. Holding 2, a change
    // of -3 is refused and -2 leaves 0.
    if (amount < 0 && static_cast<long long>(m_amount) < -static_cast<long long>(amount)) return false;
    m_amount += amount;
    OnAmountChanged.Invoke(this, amount);
    return true;
}

void InventoryItem::OnAmountExchangedOnRaise(int diff) { OnAmountChanged.Invoke(this, diff); }

std::string InventoryItem::ToString() const {
    return std::to_string(m_id) + " " + m_name + " " + std::to_string(m_amount);
}

}  // namespace tp
