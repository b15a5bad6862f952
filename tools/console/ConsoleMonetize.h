#pragma once
/// The monetisation console of developer builds: the latest log lines of the ads (the ads manager,
/// app-open ads, ad revenue, the return to the game) in a bounded queue, shown as a scrolling list
/// by `ConsoleMonetizeGUI`. The store is static and lives for the whole run.
#include <deque>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace tp {

class Template;
namespace ui {
class Text;
}

class ConsoleMonetize {
public:
    enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    struct Message {
        std::string Log;
        LogType Type = LogType::Log;
    };
    using Queue = std::deque<Message>;

    /// The queue never holds more lines than this.
    static constexpr int MAX_LENGTH = 500;
    static inline Queue myLogQueue;
    /// Raised with the queue after each added line.
    static inline Event<Queue*> OnMessageEvent;

    /// Adds "[kind]:[local date and time]:text\n"; the oldest lines go beyond the limit.
    static void HandleLog(const std::string& logString, LogType logType);
    static void EnableConsole();
    /// Empties the queue.
    static void DisableConsole();
    static void ClearConsole();

    static const char* TypeName(LogType t);
    /// The log lines the console shows: those of the ads and their revenue.
    static bool IsMonetizationLine(const std::string& text);
    /// Feeds the monetisation lines of the game's log into the console (once): each line reaches
    /// the queue at the start of the next frame, whichever thread logged it.
    static void StartFeed();
    static void StopFeed();
};

/// The console's panel: one text row per queued line, oldest first; rows are made as needed.
class ConsoleMonetizeGUI : public Component {
public:
    Ref<GameObject> panelLog;
    /// May be missing.
    Ref<ui::Button> btnClear;
    /// The controls that open and close the console (may be missing).
    Ref<ui::Button> btnEnable;
    Ref<ui::Button> btnDisable;
    /// One row; its first text label shows the line.
    std::shared_ptr<Template> txtElementPrefab;
    Ref<GameObject> ContentGrid;

    void EnableConsole();
    void DisableConsole();
    void OnClickClear();
    void OnMessageRecieve(ConsoleMonetize::Queue* queue);
    void FillGrid(const ConsoleMonetize::Queue* queue);

    int RowCount() const { return static_cast<int>(m_textList.size()); }
    /// The row labels, in order (entries of destroyed rows read empty).
    const std::vector<Ref<ui::Text>>& Rows() const { return m_textList; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DestroyRows();
    std::vector<Ref<ui::Text>> m_textList;
    /// The row object of each label (what is hidden and destroyed).
    std::vector<Ref<GameObject>> m_rows;
    bool m_IsClearing = false;
    bool m_subscribed = false;
};

}  // namespace tp
