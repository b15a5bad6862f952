#pragma once
/// Base of the adapters between the analytics bus and one outside service each. The bus asks an
/// adapter whether its service is ready and hands it the queued events: plain events by name,
/// typed events as named parameters. An adapter decides what its service receives. An adapter may
/// throw (std::exception) when an event cannot be converted; the bus then loses that event only.
#include <string>
#include <utility>
#include <vector>

namespace tp {

/// The named values of one typed event, in the order of its sender's name list; values are never empty.
class EventParams {
public:
    using Entry = std::pair<std::string, std::string>;

    void Add(std::string key, std::string value) { m_items.emplace_back(std::move(key), std::move(value)); }
    const std::string* Find(const std::string& key) const {
        for (const Entry& e : m_items)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    std::string Get(const std::string& key, const std::string& def = "") const {
        const std::string* v = Find(key);
        return v ? *v : def;
    }
    bool Empty() const { return m_items.empty(); }
    size_t Size() const { return m_items.size(); }
    std::vector<Entry>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<Entry> m_items;
};

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    /// Set by the bus once it has pushed this adapter's user properties in this run.
    bool userPrefsUpdated = false;

    /// The adapter's class name; it names the adapter's buffer.
    virtual const char* ClassName() const = 0;

    virtual void Init() = 0;
    /// False keeps the adapter's events waiting in its buffer.
    virtual bool IsInitialized() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendLevelStart(const EventParams& p) = 0;
    virtual void SendLevelFinish(const EventParams& p) = 0;
    virtual void SendLevelFunnel(const EventParams& p) = 0;
    virtual void SendRateUs(const EventParams& p) = 0;
    virtual void SendAdjustOriginRequest(const EventParams& p) = 0;
    virtual void SendCASAdRevenue(const EventParams& p) = 0;
    virtual void SendAdImpression(const EventParams& p) = 0;
    virtual void SendAdjustAdRevenue(const EventParams& p) = 0;
    virtual void SendLevelsProgress(const std::vector<std::string>& values) = 0;
    virtual void SendMRecRevenue(const EventParams& p) = 0;
    virtual bool IsEnableUserPrefs() = 0;
    /// Suffix of the adapter's stored user-property keys.
    virtual std::string GetProviderId() = 0;
    virtual void OnUpdateInitialAppVersion(const std::string& version) = 0;
    virtual void OnUpdateDAU() = 0;
    virtual void OnUpdateStartPlayDate(const std::string& date) = 0;
};

}  // namespace tp
