#pragma once
/// The analytics bus's queues: one first-in-first-out buffer per adapter, named by the adapter's
/// class. A queued event's values are shared by all buffers (the caller hands over a fresh list).
/// A buffer holds at most `MAX_EVENTS`: an adapter whose service never becomes ready loses its
/// oldest events rather than growing for the whole run.
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tp {

using EventValues = std::shared_ptr<const std::vector<std::string>>;

class EventsBuffer {
public:
    static constexpr size_t MAX_EVENTS = 1000;

    struct EventInfo {
        std::string eventName;
        /// Null for an event without values.
        EventValues eventParams;
    };

    explicit EventsBuffer(std::string providerName) : m_providerName(std::move(providerName)) {}
    void EnqueueEvent(const std::string& eventName, EventValues eventParams);
    /// False, an empty name and no values when the buffer is empty.
    bool DequeueEvent(std::string& eventName, EventValues& eventParams);
    size_t Count() const { return m_events.size(); }
    const std::string& ProviderName() const { return m_providerName; }

private:
    std::deque<EventInfo> m_events;
    std::string m_providerName;
    bool m_reportedFull = false;
};

class EventsBufferContrioller {
public:
    /// One buffer per adapter class; a second call for the same class keeps the first buffer.
    void AddAnalyticsProvider(const std::string& providerClassName);
    /// Appends the event to every buffer.
    void AddEvent(const std::string& eventName, const EventValues& eventParams);
    /// The oldest event of that adapter's buffer; false (empty name, no values) when there is none
    /// or the class has no buffer.
    bool GetNextEvent(const std::string& providerClassName, std::string& eventName, EventValues& eventsParams);
    /// Events waiting for that adapter (0 without a buffer).
    size_t Count(const std::string& providerClassName) const;

private:
    std::map<std::string, EventsBuffer> m_eventsBufers;
};

}  // namespace tp
