/*
 * Gathers the log's advertising lines in a bounded queue and shows them as text rows in a panel.
 * StartFeed listens to the log, filters each line and posts the matches to the main thread, where
 * HandleLog stamps and queues them and raises OnMessageEvent. The queue is shared static state
 * that fills from the panel's Awake on, whether or not the panel is open; the panel listens to the
 * event only between its EnableConsole and DisableConsole. FillGrid then copies the whole queue
 * into rows that it reuses.
 */
#include "tools/console/ConsoleMonetize.h"

#include <cctype>
#include <ctime>
#include <mutex>

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(ConsoleMonetizeGUI);

namespace {

std::string LocalDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    // The casts matter: toupper is undefined for negative char values, which bytes outside ASCII
    // can give.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The mutex guards `listener`, the log's handle for the feed; 0 means that no feed is running.
struct Feed {
    std::mutex mutex;
    int listener = 0;
};

Feed& TheFeed() {
    static Feed f;
    return f;
}

// The feed yields just these three kinds; Assert and Exception come only from direct callers of
// HandleLog.
ConsoleMonetize::LogType KindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return ConsoleMonetize::LogType::Error;
        case LogLevel::Warning: return ConsoleMonetize::LogType::Warning;
        default: return ConsoleMonetize::LogType::Log;
    }
}

}  // namespace

const char* ConsoleMonetize::TypeName(LogType t) {
    switch (t) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the enumeration.
    return "Log";
}

// The stamp is the time of this call, so a line posted by the feed carries the time it was taken
// on the main thread, not when it was logged. Once the queue exceeds MAX_LENGTH the oldest lines
// go first. Subscribers get a pointer to the live queue, not a copy.
void ConsoleMonetize::HandleLog(const std::string& logString, LogType logType) {
    std::string line = "[" + std::string(TypeName(logType)) + "]:[" + LocalDateTime() + "]:" + logString + "\n";
    myLogQueue.push_back({std::move(line), logType});
    while (myLogQueue.size() > static_cast<size_t>(MAX_LENGTH)) myLogQueue.pop_front();
    if (OnMessageEvent.HasSubscribers()) OnMessageEvent.Invoke(&myLogQueue);
}

void ConsoleMonetize::EnableConsole() { Log::Info("Console Start!"); }

// Drops the queued lines but leaves the feed running, so lines logged afterwards gather for the
// next opening.
void ConsoleMonetize::DisableConsole() {
    ClearConsole();
    Log::Info("Console Stop!");
}

void ConsoleMonetize::ClearConsole() { myLogQueue.clear(); }

// A plain prefix test without word boundaries: "Rewarded ad loaded" passes through "REWARD", while
// "Loaded reward" does not.
bool ConsoleMonetize::IsMonetizationLine(const std::string& text) {
    // The ads manager's and the ad providers' plain lines, and the tagged logger's ad tags.
    for (std::string_view p : {"ADS", "APPOPEN", "APPFOCUS", "APPLOVIN", "SIMULATED ADS", "MAX", "REWARD", "INTERSTITIAL",
                               "BANNER", "MREC"})
        if (StartsWithNoCase(text, p)) return true;
    // Unlike the words above, the tags must match in case. A text shorter than the tag compares
    // unequal.
    for (std::string_view tag : {"!****: ADS :", "!****: AdRevenue :", "!****: AppOpen :"})
        if (text.compare(0, tag.size(), tag) == 0) return true;
    return false;
}

void ConsoleMonetize::StartFeed() {
    Feed& f = TheFeed();
    std::lock_guard lock(f.mutex);
    // A second panel's Awake finds the listener in place, so no line is queued twice.
    if (f.listener) return;
    // A line can be logged anywhere, on any thread, also while the world is in the middle of a
    // step; the console (which may make rows) takes it at the start of the next frame.
    f.listener = Log::AddListener([](const LogLine& line) {
        if (!IsMonetizationLine(line.text)) return;
        const LogType kind = KindOf(line.level);
        // Copied because the posted task runs after this callback has returned, when `line` may be
        // gone.
        std::string text = line.text;
        Application::PostToMainThread([text = std::move(text), kind] { HandleLog(text, kind); });
    });
}

// Lines already posted to the main thread are not withdrawn and can still reach the queue.
void ConsoleMonetize::StopFeed() {
    Feed& f = TheFeed();
    std::lock_guard lock(f.mutex);
    if (f.listener) Log::RemoveListener(f.listener);
    f.listener = 0;
}

// --- The panel ----------------------------------------------------------------------------------

void ConsoleMonetizeGUI::Fields(FieldReader& f) {
    f("panelLog", panelLog);
    f("btnClear", btnClear);
    f("btnEnable", btnEnable);
    f("btnDisable", btnDisable);
    f("txtElementPrefab", txtElementPrefab);
    f("ContentGrid", ContentGrid);
}

void ConsoleMonetizeGUI::Awake() {
    GameObject* go = GetGameObject();
    if (!go->Parent()) DontDestroyOnLoad(go);  // under a kept manager it is kept with it
    ConsoleMonetize::StartFeed();
}

void ConsoleMonetizeGUI::Start() {
    Log::Info("Console On Start!");
    if (ui::Button* b = btnClear.Get()) b->onClick.AddListener(this, &ConsoleMonetizeGUI::OnClickClear);
    if (ui::Button* b = btnEnable.Get()) b->onClick.AddListener(this, &ConsoleMonetizeGUI::EnableConsole);
    if (ui::Button* b = btnDisable.Get()) b->onClick.AddListener(this, &ConsoleMonetizeGUI::DisableConsole);
}

void ConsoleMonetizeGUI::EnableConsole() {
    if (GameObject* p = panelLog.Get()) p->SetActive(true);
    // The flag keeps repeated clicks on the enable button from adding the handler twice.
    if (!m_subscribed) ConsoleMonetize::OnMessageEvent.Add(this, &ConsoleMonetizeGUI::OnMessageRecieve);
    m_subscribed = true;
    ConsoleMonetize::EnableConsole();
    FillGrid(&ConsoleMonetize::myLogQueue);  // what came while the panel was closed
}

// Empties the queue but keeps the rows; FillGrid hides the stale ones at the next opening.
void ConsoleMonetizeGUI::DisableConsole() {
    if (m_subscribed) ConsoleMonetize::OnMessageEvent.Remove(this, &ConsoleMonetizeGUI::OnMessageRecieve);
    m_subscribed = false;
    ConsoleMonetize::DisableConsole();
    if (GameObject* p = panelLog.Get()) p->SetActive(false);
}

void ConsoleMonetizeGUI::OnMessageRecieve(ConsoleMonetize::Queue* queue) {
    if (m_IsClearing) return;
    FillGrid(queue);
}

// Matches rows to lines by position, oldest first. With five rows and a queue of three, rows 3 and
// 4 are hidden and rows 0 to 2 rewritten; with a queue of seven, two rows are added.
void ConsoleMonetizeGUI::FillGrid(const ConsoleMonetize::Queue* queue) {
    if (!queue) return;
    const size_t n = queue->size();
    for (size_t i = n; i < m_rows.size(); ++i)
        if (GameObject* row = m_rows[i].Get()) row->SetActive(false);
    World* w = World::Current();
    GameObject* grid = ContentGrid.Get();
    if (!txtElementPrefab || !grid || !w) {
        // This text must not pass IsMonetizationLine, or the warning would be queued as a line and
        // bring on another FillGrid.
        if (m_textList.size() < n) Log::Warning("CONSOLE: no row template or grid; lines are not shown");
    } else {
        while (m_textList.size() < n) {
            GameObject* row = w->Instantiate(*txtElementPrefab, grid->GetTransform());
            ui::Text* label = row ? row->GetComponentInChildren<ui::Text>(true) : nullptr;
            if (!label) {
                Log::Warning("CONSOLE: the row template has no text label");
                // The unusable row joins neither list, and the break ends a loop that would
                // otherwise never reach `n`.
                if (row) Destroy(row);
                break;
            }
            // Both lists grow together, so one index names a row and its label.
            m_textList.emplace_back(label);
            m_rows.emplace_back(row);
        }
    }
    size_t i = 0;
    for (const ConsoleMonetize::Message& m : *queue) {
        // When rows could not be made, the newest lines are the ones left out.
        if (i >= m_textList.size()) break;
        if (ui::Text* t = m_textList[i].Get()) t->SetText(m.Log);
        // A row hidden when the queue was shorter shows again once it holds a line.
        if (GameObject* row = m_rows[i].Get(); row && !row->ActiveSelf()) row->SetActive(true);
        ++i;
    }
}

void ConsoleMonetizeGUI::DestroyRows() {
    for (Ref<GameObject>& r : m_rows)
        if (GameObject* row = r.Get()) Destroy(row);
    m_rows.clear();
    m_textList.clear();
}

// The flag makes OnMessageRecieve ignore any message that arrives while queue and rows are being
// emptied.
void ConsoleMonetizeGUI::OnClickClear() {
    m_IsClearing = true;
    ConsoleMonetize::ClearConsole();
    DestroyRows();
    m_IsClearing = false;
}

void ConsoleMonetizeGUI::OnDestroy() {
    // Clears every listener of this button, including those added elsewhere; the other two buttons
    // lose only this panel's.
    if (ui::Button* b = btnClear.Get()) b->onClick.RemoveAllListeners();
    if (ui::Button* b = btnEnable.Get()) b->onClick.RemoveListener(this, &ConsoleMonetizeGUI::EnableConsole);
    if (ui::Button* b = btnDisable.Get()) b->onClick.RemoveListener(this, &ConsoleMonetizeGUI::DisableConsole);
    // The event is static and outlives the panel, so a handler left on it would be called on a
    // destroyed object.
    if (m_subscribed) ConsoleMonetize::OnMessageEvent.Remove(this, &ConsoleMonetizeGUI::OnMessageRecieve);
    m_subscribed = false;
    if (World::Current()) DestroyRows();
}

}  // namespace tp
