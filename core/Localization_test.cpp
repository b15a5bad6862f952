// The languages table: the CSV reader's quoting and row rules, a broken row that costs only
// itself, and the texts by key with their language fallback.
#include <gtest/gtest.h>

#include <optional>

#include "core/CSVParser.h"
#include "platform/Log.h"

namespace tp {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CSVReader, SplitsRowsAndFieldsWithQuotedStretches) {
    struct Row {
        const char* what;
        std::string text;
        Rows rows;
    } rows[] = {
        {"plain", "k,a,b\nx,1,2", {{"k", "a", "b"}, {"x", "1", "2"}}},
        {"comma and line feed inside quotes", "x,\"a,b\nc\",d", {{"x", "a,b\nc", "d"}}},
        {"doubled quote stands for one", "x,\"say \"\"hi\"\"\",e", {{"x", "say \"hi\"", "e"}}},
        {"a quote opens anywhere and the field goes on after it", "ab\"c,d\"e,f", {{"abc,de", "f"}}},
        {"carriage returns dropped everywhere", "k,a\r\nx,\"1\r\n2\"\r\n", {{"k", "a"}, {"x", "1\n2"}}},
        {"a final line feed adds no row", "k,a\n", {{"k", "a"}}},
        {"a final comma ends the row without an empty field", "k,a,", {{"k", "a"}}},
        {"an empty line is a row of one empty field", "k,a\n\nx,1", {{"k", "a"}, {""}, {"x", "1"}}},
        {"empty fields", ",,", {{"", ""}}},
    };
    for (const Row& r : rows) EXPECT_EQ(CSVParser::SplitRows(r.text), r.rows) << r.what;
}

/// Parses and keeps what the callback got.
std::optional<CSVTable> Parse(const std::string& text, int* calls = nullptr) {
    std::optional<CSVTable> out;
    int n = 0;
    CSVParser().Parse(text, [&](const CSVTable* t) {
        ++n;
        if (t) out = *t;
    });
    EXPECT_EQ(n, 1);  // always called back, before Parse returns
    if (calls) *calls = n;
    return out;
}

TEST(CSVReader, BuildsOneDictionaryPerLanguageWithTheFirstRowOfAKeyWinning) {
    auto t = Parse("KEYS,English,Russian\nhello,Hello,Привет\nbye,\"Bye, then\",Пока\nhello,Again,Снова\n");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->size(), 2u);
    EXPECT_EQ(t->at("English").at("hello"), "Hello");
    EXPECT_EQ(t->at("Russian").at("hello"), "Привет");
    EXPECT_EQ(t->at("English").at("bye"), "Bye, then");
    EXPECT_EQ(t->at("Russian").size(), 2u);
}

TEST(CSVReader, ABrokenRowIsSkippedWithALineNamingItAndTheOthersAreKept) {
    LogCapture log;
    auto t = Parse("KEYS,English,Russian\nok,Yes,Да\nshort,Only one\n\nalso,Also,Тоже");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->at("English").size(), 2u);
    EXPECT_EQ(t->at("English").at("also"), "Also");
    EXPECT_EQ(t->at("Russian").count("short"), 0u);
    EXPECT_EQ(log.Count("CSVParser: count words not equal!"), 2);
    EXPECT_TRUE(log.Contains("row 3 (key 'short')"));
    EXPECT_TRUE(log.Contains("row 4 (key '')"));
}

TEST(CSVReader, NothingToReadGivesNoTable) {
    LogCapture log;
    EXPECT_FALSE(Parse(""));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "CSVParser Error: text is empty or null!"));
    EXPECT_FALSE(Parse("KEYS,English,English\nk,a,b"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CSVParser: "));
    auto headerOnly = Parse("KEYS,English");
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly->at("English").empty());
}

}  // namespace
}  // namespace tp
