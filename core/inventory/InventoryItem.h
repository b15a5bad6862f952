#pragma once
/// One kind of item the player holds (level-skip tickets) and its amount. The enumeration
/// value's name is the item's name and its preference key.
#include <memory>
#include <string>

#include "platform/Event.h"

namespace tp {

enum class InventoryItemID { Coin = 1000, SkipTicket = 2000 };

class InventoryItem {
public:
    InventoryItem(int id, std::string name, int amount) : m_id(id), m_name(std::move(name)), m_amount(amount) {}

    /// Raised after every successful Add (sender: the item; the signed change, 0 included).
    Event<InventoryItem*, int> OnAmountChanged;

    /// The `InventoryItemID` value.
    int ID() const { return m_id; }
    const std::string& Name() const { return m_name; }
    int Amount() const { return m_amount; }

    /// Adds `amount` (may be negative). Spending more than held changes nothing and returns false.
    bool Add(int amount);
    /// Drops every OnAmountChanged subscriber.
    void Clear() { OnAmountChanged.Clear(); }
    /// Raises OnAmountChanged with `diff` without changing the amount.
    void OnAmountExchangedOnRaise(int diff);
    /// "2000 SkipTicket 3".
    std::string ToString() const;

private:
    int m_id;
    std::string m_name;
    int m_amount;
};

using InventoryItemPtr = std::shared_ptr<InventoryItem>;

}  // namespace tp
