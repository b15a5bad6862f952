/*
 * Translates between item IDs and names through one small table and creates ticket records.
 * Creation by name goes through GetItemID first, so a name that matches nothing becomes -1 and
 * ends in nullptr.
 */
#include "core/inventory/InventoryItemFabric.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tp {
namespace {
struct Named {
    InventoryItemID id;
    const char* name;
};
// The order here is the order of the ID and name lists. The names double as preference keys, so an
// amount stored under a name is no longer found once that name changes.
constexpr Named kItems[] = {{InventoryItemID::Coin, "Coin"}, {InventoryItemID::SkipTicket, "SkipTicket"}};

// Accepts surrounding whitespace, one optional sign and digits: " -5 " gives -5, while "5a" and
// "+" are refused. `out` is written only on success.
bool ParseDecimal(const std::string& text, int& out) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string t = text.substr(b, e - b);
    if (t.empty()) return false;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    for (size_t k = i; k < t.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
    // strtoll sets errno on overflow but leaves it alone on success, so an earlier error has to be
    // cleared first.
    errno = 0;
    long long v = std::strtoll(t.c_str(), nullptr, 10);
    // A value can fit long long and still not int: with a 32-bit int, 3000000000 is refused here.
    if (errno != 0 || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

InventoryItemPtr InventoryItemFabric::CreateItem(int id, int amount) const {
    if (id != static_cast<int>(InventoryItemID::SkipTicket)) return nullptr;
    return std::make_shared<InventoryItem>(id, "SkipTicket", amount);
}

int InventoryItemFabric::GetItemID(const std::string& name) {
    if (name.empty()) return -1;
    for (const Named& n : kItems)
        if (name == n.name) return static_cast<int>(n.id);
    int value = 0;
    if (ParseDecimal(name, value)) return value;
    return -1;
}

std::optional<std::string> InventoryItemFabric::GetItemName(int id) {
    for (const Named& n : kItems)
        if (static_cast<int>(n.id) == id) return std::string(n.name);
    return std::nullopt;
}

std::vector<int> InventoryItemFabric::GetAllItemIDs() {
    std::vector<int> out;
    for (const Named& n : kItems) out.push_back(static_cast<int>(n.id));
    return out;
}

std::vector<std::string> InventoryItemFabric::GetAllItemNames() {
    std::vector<std::string> out;
    for (const Named& n : kItems) out.emplace_back(n.name);
    return out;
}

}  // namespace tp
