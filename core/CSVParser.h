#pragma once
/// The small comma-separated-values reader of the languages table. Rows end at a line feed,
/// fields at ","; a double quote opens a quoted stretch anywhere in a field, inside which ","
/// and line feeds belong to the field and "" stands for one quote. Carriage returns are dropped.
/// The first row names the languages; each further row is a key and one text per language.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tp {

/// Language name -> key -> text.
using CSVTable = std::map<std::string, std::map<std::string, std::string>>;

class CSVParser {
public:
    static constexpr char m_delimiter = ',';
    using Callback = std::function<void(const CSVTable* table)>;

    /// Parses `text` and calls `callback` before returning: with the table, or with nullptr when
    /// the text is empty, holds no row, or its header is broken. A data row whose field count
    /// differs from the header's is skipped with a log line naming it; the other rows are kept.
    void Parse(const std::string& text, const Callback& callback);

    /// The rows and fields of `text`, before any check (tests and tools).
    static std::vector<std::vector<std::string>> SplitRows(const std::string& text);

private:
    Callback m_callback;
    std::vector<std::vector<std::string>> m_list;
};

}  // namespace tp
