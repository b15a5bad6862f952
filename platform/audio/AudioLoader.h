#pragma once
/// Reads sound files off the main thread: music from the streaming data folder
/// (Resources::StreamingDir() + "/music/Main.mp3"). The file is read and its header checked on
/// a worker thread; the callback then runs on the main thread at the start of a frame
/// (Application::PostToMainThread), never inside LoadAsync. Loads run one after another, in
/// the order asked, and each calls its own callback exactly once unless cancelled.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace tp {

class AudioClip;

/// A load in flight. Dropping the handle does not cancel it.
class AudioLoadRequest {
public:
    /// The callback will not run (if it has not yet).
    void Cancel() { m_cancelled = true; }
    bool IsCancelled() const { return m_cancelled; }
    /// True once the callback has run (or would have, when cancelled).
    bool IsDone() const { return m_done; }
    const std::string& File() const { return m_file; }

private:
    friend class AudioLoader;
    std::string m_file;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_done{false};
};

class AudioLoader {
public:
    /// On success `clip` is the loaded, streamed clip named after the file (without folder or
    /// extension) and `error` is empty; on failure `clip` is null and `error` says why.
    using Callback = std::function<void(std::shared_ptr<AudioClip> clip, const std::string& error)>;

    static std::shared_ptr<AudioLoadRequest> LoadAsync(const std::string& file, Callback callback);
    /// Blocks until the worker has no load left (their callbacks may still wait for a frame).
    /// False when `timeoutSeconds` passed first.
    static bool WaitIdle(double timeoutSeconds = 10.0);

private:
    class Worker;
    static Worker& Instance();
};

}  // namespace tp
