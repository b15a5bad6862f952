/*
 * Runs sound loads one at a time on a background thread and hands each result back through the
 * main thread's queue. LoadAsync queues a job with its request handle, the worker's Run loop takes
 * jobs in order, and Load reads the clip and posts the finishing step. The mutex guards the queue
 * and the pending count, while cancellation and completion travel through atomics in the request.
 */
#include "platform/audio/AudioLoader.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/Application.h"
#include "platform/audio/AudioClip.h"

namespace tp {

/// One worker for the process: loads are few (a music track per scene) and order matters
/// (the last track asked for finishes last).
class AudioLoader::Worker {
public:
    struct Job {
        std::shared_ptr<AudioLoadRequest> request;
        AudioLoader::Callback callback;
    };

    void Push(Job job) {
        std::lock_guard lock(m_mutex);
        if (!m_started) {
            // The thread starts with the first load, under the lock, so two callers cannot start
            // two. It blocks on the mutex until this push is complete.
            std::thread([this] { Run(); }).detach();  // lives with the process, idle between loads
            m_started = true;
        }
        m_jobs.push_back(std::move(job));
        ++m_pending;
        m_wake.notify_all();
    }
    // Waits on the pending count and not on an empty queue, because the job being loaded has
    // already left the queue. Returns at once when nothing is pending.
    bool WaitIdle(double seconds) {
        std::unique_lock lock(m_mutex);
        return m_idle.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_pending == 0; });
    }

private:
    void Run() {
        for (;;) {
            Job job;
            {
                // The lock covers only the take from the queue; holding it through Load would
                // block Push for the whole file read.
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            Load(std::move(job));
            std::lock_guard lock(m_mutex);
            // Lowered only after Load has posted its result, so when WaitIdle succeeds each
            // finishing step is already queued.
            --m_pending;
            m_idle.notify_all();
        }
    }

    static void Load(Job job) {
        std::shared_ptr<AudioClip> clip;
        std::string error;
        // A job cancelled while queued skips the reading but still goes through the post below, so
        // its request becomes done too.
        if (!job.request->IsCancelled()) {
            const std::string& file = job.request->File();
            size_t slash = file.find_last_of('/');
            std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
            // "music/Main.mp3" becomes "Main" and "a.b.mp3" becomes "a.b". A name that starts with
            // its only dot is kept whole.
            if (size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
            // The bytes are kept because a streamed clip is decoded from them while it plays.
            clip = AudioClip::FromFile(file, name, error, /*keepBytes=*/true);
            if (clip) clip->SetStreamed(true);
        }
        Application::PostToMainThread([job = std::move(job), clip = std::move(clip), error = std::move(error)] {
            // Checked again here because Cancel may have come while the file was being read.
            // m_done is set before the callback, so the handle already reads as done inside it.
            bool cancelled = job.request->IsCancelled();
            job.request->m_done = true;
            if (!cancelled && job.callback) job.callback(clip, error);
        });
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<Job> m_jobs;
    int m_pending = 0;
    bool m_started = false;
};


std::shared_ptr<AudioLoadRequest> AudioLoader::LoadAsync(const std::string& file, Callback callback) {
    auto request = std::make_shared<AudioLoadRequest>();
    // Set before the push, since the worker reads it without a lock afterwards; it must not change
    // once the job is queued.
    request->m_file = file;
    Instance().Push(Worker::Job{request, std::move(callback)});
    return request;
}

bool AudioLoader::WaitIdle(double timeoutSeconds) { return Instance().WaitIdle(timeoutSeconds); }

AudioLoader::Worker& AudioLoader::Instance() {
    static Worker* worker = new Worker;  // never destroyed: its thread may outlive static destructors
    return *worker;
}

}  // namespace tp
