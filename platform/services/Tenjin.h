#pragma once
/// Stand-in for the Tenjin SDK: the instance for a key, its store type, connecting, and events,
/// recorded in the events file.
#include <string>

namespace tp::sdk {

enum class AppStoreType { unspecified, googleplay, amazon, other };

class TenjinInstance {
public:
    void SetAppStoreType(AppStoreType type) { m_store = type; }
    void Connect();
    void SendEvent(const std::string& name);
    bool IsConnected() const { return m_connected; }

private:
    AppStoreType m_store = AppStoreType::unspecified;
    bool m_connected = false;
};

class Tenjin {
public:
    /// The run's instance (the same one for every call).
    static TenjinInstance* getInstance(const std::string& apiKey);
};

}  // namespace tp::sdk
