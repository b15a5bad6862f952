#include "core/inventory/InventoryManager.h"

#include "platform/Log.h"

namespace tp {

void InventoryManager::Initialize() {
    Clear();
    m_initialized = true;
    Log::Info("INVENTORY Initialized: True");
}

}  // namespace tp
