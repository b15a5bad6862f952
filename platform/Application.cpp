/*
 * Keeps the state shared by the whole process: platform facts, the quit request with its error,
 * and functions waiting for the main thread. Quitting only sets a flag, which the caller has to
 * poll.
 */
#include "platform/Application.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/Log.h"

namespace tp {
namespace {
std::atomic<bool> g_quit{false};
std::string g_quitError;
std::mutex g_queueMutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

PlatformFacts& Application::Facts() {
    static PlatformFacts facts;
    return facts;
}

Rect Application::SafeArea() {
    const PlatformFacts& f = Facts();
    // With no usable safe area, the whole screen counts as safe.
    if (f.safeArea.width <= 0 || f.safeArea.height <= 0)
        return Rect(0, 0, static_cast<float>(f.screenWidth), static_cast<float>(f.screenHeight));
    return f.safeArea;
}

void Application::OpenURL(const std::string& url) { Log::Info("APPLICATION: Open URL " + url); }
void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
void Application::ResetQuit() {
    g_quit = false;
    g_quitError.clear();
}

void Application::QuitWithError(const std::string& message) {
    Log::Error(message);
    // The first error is kept and later ones are only logged. An empty message gets a text, so
    // QuitError is not empty after a failure.
    if (g_quitError.empty()) g_quitError = message.empty() ? "the game cannot start" : message;
    g_quit = true;
}

const std::string& Application::QuitError() { return g_quitError; }

void Application::PostToMainThread(std::function<void()> fn) {
    std::lock_guard lock(g_queueMutex);
    g_queue.push_back(std::move(fn));
}

void Application::RunMainThreadQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_queueMutex);
        // Swapped out under the lock and run without it, so a function may post another one; that
        // one waits for the next call.
        work.swap(g_queue);
    }
    for (auto& fn : work) fn();
}

}  // namespace tp
