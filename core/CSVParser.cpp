/*
 * Turns the languages text into a map in two passes. SplitRows walks the characters once and cuts
 * them into raw rows and fields without judging them; Parse then checks the header, files each row
 * of the right size under its languages and hands over the result. Each return of Parse goes
 * through one callback, with nullptr on failure. The table is a local of Parse, so the callback
 * must copy what it wants to keep.
 */
#include "core/CSVParser.h"

#include "platform/Log.h"

namespace tp {

std::vector<std::vector<std::string>> CSVParser::SplitRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool inQuotes = false;
    bool rowStarted = false;
    const size_t n = text.size();
    auto endRow = [&] {
        row.push_back(std::move(field));
        field.clear();
        rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };
    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        // Skipped before rowStarted is set, so a text of nothing but carriage returns yields no
        // row.
        if (c == '\r') continue;
        rowStarted = true;
        if (inQuotes) {
            if (c != '"') {
                field += c;
                continue;
            }
            size_t next = i + 1;
            while (next < n && text[next] == '\r') ++next;
            if (next < n && text[next] == '"') {
                field += '"';
                i = next;
            } else {
                inQuotes = false;
            }
            continue;
        }
        if (c == '"') {
            inQuotes = true;
        } else if (c == m_delimiter) {
            size_t next = i + 1;
            while (next < n && text[next] == '\r') ++next;
            // At the end of the text "a," gives one field, while "a," followed by a line feed
            // gives two, the second empty.
            if (next >= n) {
                endRow();  // a final "," ends the row without a further empty field
            } else {
                row.push_back(std::move(field));
                field.clear();
            }
        } else if (c == '\n') {
            endRow();
        } else {
            field += c;
        }
    }
    // An unclosed quote at the end keeps what it holds.
    if (rowStarted) endRow();
    return rows;
}

void CSVParser::Parse(const std::string& text, const Callback& callback) {
    m_callback = callback;
    auto done = [this](const CSVTable* table) {
        if (m_callback) m_callback(table);
    };
    if (text.empty()) {
        Log::Info("CSVParser Error: text is empty or null!");
        done(nullptr);
        return;
    }
    m_list = SplitRows(text);
    if (m_list.empty()) {
        Log::Error("CSVParser: list is null!");
        done(nullptr);
        return;
    }
    const std::vector<std::string>& header = m_list.front();
    CSVTable table;
    for (size_t col = 1; col < header.size(); ++col) {
        if (table.count(header[col])) {
            Log::Error("CSVParser: the header names the language '" + header[col] + "' twice");
            done(nullptr);
            return;
        }
        // Creates the language even if no data row follows, so a language without texts differs
        // from an absent one.
        table[header[col]];
    }
    for (size_t r = 1; r < m_list.size(); ++r) {
        const std::vector<std::string>& row = m_list[r];
        if (row.size() != header.size()) {
            // One broken row must not cost the player every other text.
            Log::Error("CSVParser: count words not equal! row " + std::to_string(r + 1) + " (key '" + row.front() +
                       "') has " + std::to_string(row.size()) + " fields, the header " +
                       std::to_string(header.size()) + "; row skipped");
            continue;
        }
        // emplace keeps the first text of a repeated key; a later row with that key changes
        // nothing.
        for (size_t col = 1; col < header.size(); ++col) table[header[col]].emplace(row[0], row[col]);
    }
    done(&table);
}

}  // namespace tp
