/*
 * Keeps background jobs as threads in the current world's extension, so that ending the world
 * waits for them.
 */
#include "platform/services/ServiceState.h"

namespace tp::sdk {

ServiceWorkers::~ServiceWorkers() { JoinAll(); }

void ServiceWorkers::JoinAll() {
    std::vector<std::thread> threads;
    {
        // Swapped out under the lock but joined without it, so that Run is not blocked while jobs
        // finish.
        std::lock_guard lock(m_mutex);
        threads.swap(m_threads);
    }
    for (std::thread& t : threads)
        if (t.joinable()) t.join();
}

void ServiceWorkers::Run(std::function<void()> job) {
    World* w = World::Current();
    if (!w) {
        job();
        return;
    }
    ServiceWorkers& pool = w->Extension<ServiceWorkers>();
    std::lock_guard lock(pool.m_mutex);
    pool.m_threads.emplace_back(std::move(job));
}

void ServiceWorkers::WaitAll() {
    if (World* w = World::Current()) w->Extension<ServiceWorkers>().JoinAll();
}

}  // namespace tp::sdk
