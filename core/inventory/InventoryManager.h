#pragma once
/// The player's item store (level-skip tickets). This form only initialises; the items, their
/// providers and their stored amounts come with the inventory.
namespace tp {

class InventoryManager {
public:
    void Initialize();
    void Clear() { m_initialized = false; }
    bool Initialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

}  // namespace tp
