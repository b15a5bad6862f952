/*
 * Holds events until each adapter fetches them: the controller copies an event into every
 * registered buffer, and each adapter drains its own at its own pace. An adapter must be added
 * before the events it should get, since a new buffer starts empty.
 */
#include "analytics/EventsBuffer.h"

#include "platform/Log.h"

namespace tp {

void EventsBuffer::EnqueueEvent(const std::string& eventName, EventValues eventParams) {
    // Dropping one event before adding one keeps the size at the limit: event 1001 pushes out
    // event 1. The warning comes once per buffer, even if it drains and fills again.
    if (m_events.size() >= MAX_EVENTS) {
        if (!m_reportedFull) {
            m_reportedFull = true;
            Log::Warning("ANALYTICS: " + m_providerName + " is not ready and holds " + std::to_string(MAX_EVENTS) +
                         " events; its oldest events are dropped from now on");
        }
        m_events.pop_front();
    }
    m_events.push_back({eventName, std::move(eventParams)});
}

bool EventsBuffer::DequeueEvent(std::string& eventName, EventValues& eventParams) {
    if (m_events.empty()) {
        eventName.clear();
        eventParams.reset();
        return false;
    }
    // The contents are moved out first because pop_front destroys the element.
    eventName = std::move(m_events.front().eventName);
    eventParams = std::move(m_events.front().eventParams);
    m_events.pop_front();
    return true;
}

void EventsBufferContrioller::AddAnalyticsProvider(const std::string& providerClassName) {
    m_eventsBufers.try_emplace(providerClassName, providerClassName);
}

void EventsBufferContrioller::AddEvent(const std::string& eventName, const EventValues& eventParams) {
    for (auto& [name, buffer] : m_eventsBufers) buffer.EnqueueEvent(eventName, eventParams);
}

bool EventsBufferContrioller::GetNextEvent(const std::string& providerClassName, std::string& eventName,
                                           EventValues& eventsParams) {
    auto it = m_eventsBufers.find(providerClassName);
    if (it == m_eventsBufers.end()) {
        eventName.clear();
        eventsParams.reset();
        return false;
    }
    return it->second.DequeueEvent(eventName, eventsParams);
}

size_t EventsBufferContrioller::Count(const std::string& providerClassName) const {
    auto it = m_eventsBufers.find(providerClassName);
    return it == m_eventsBufers.end() ? 0 : it->second.Count();
}

}  // namespace tp
