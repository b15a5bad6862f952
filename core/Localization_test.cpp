// The languages table: the CSV reader's quoting and row rules, a broken row that costs only
// itself, and the texts by key with their language fallback.
#include <gtest/gtest.h>

#include <optional>

#include "core/CSVParser.h"
#include "platform/Log.h"

namespace tp {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each case holds a text and the rows expected from it. A comma or a line feed closes a field,
// even an empty one, but the end of the text adds a last field only when it holds something: ",,"
// gives two empty fields, not three, and "k,a," gives two fields.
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
    // The table is copied because the tests look at it after Parse has returned. A null pointer
    // means that no table was built and leaves `out` empty.
    CSVParser().Parse(text, [&](const CSVTable* t) {
        ++n;
        if (t) out = *t;
    });
    EXPECT_EQ(n, 1);  // always called back, before Parse returns
    if (calls) *calls = n;
    return out;
}

TEST(CSVReader, BuildsOneDictionaryPerLanguageWithTheFirstRowOfAKeyWinning) {
    // Three data rows give two keys per language, because the second "hello" is dropped and must
    // not replace the first. The quoted "Bye, then" checks that a comma inside quotes does not
    // shift the Russian column.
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
    // Rows are counted from 1 with the header included: "ok" is row 2, "short" is row 3 with two
    // fields instead of three, the empty line is row 4 with one empty field, and "also" is row 5.
    // So two warnings are due and two keys remain per language.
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
    // Two columns of one name cost the whole table, not just a column, and log an error; the empty
    // text above is logged as information.
    EXPECT_FALSE(Parse("KEYS,English,English\nk,a,b"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CSVParser: "));
    auto headerOnly = Parse("KEYS,English");
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly->at("English").empty());
}

}  // namespace
}  // namespace tp

// --- Texts by key ---------------------------------------------------------------------------------
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "core/Localizator.h"
#include "core/UILocale.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

/// A data folder with a small languages table, and the device's language.
class Texts : public ::testing::Test {
public:
    // Localizator, the resource cache and the system facts outlive a test, so they are saved or
    // emptied before a test writes its own table. Without Unload, phrases held from an earlier
    // test would answer the lookups and the new file would not be read.
    void SetUp() override {
        oldDataDir = Resources::DataDir();
        oldLanguage = Application::SystemLanguage();
        Resources::ClearCache();
        Resources::SetDataDir(dir.Path());
        Localizator::Unload();
    }
    void TearDown() override {
        Application::Facts().systemLanguage = oldLanguage;
        Localizator::Unload();
        Resources::ClearCache();
        Resources::SetDataDir(oldDataDir);
    }
    // Writing the file does not touch a table already read; that takes Unload. While no table is
    // held, Refresh is enough.
    void Table(const std::string& text) { dir.Write("resources/languages.csv", text); }
    // Localizator sees the new language at the next Refresh, or at a lookup made while it holds no
    // phrases.
    void Device(const std::string& language) { Application::Facts().systemLanguage = language; }

    test::TempDir dir;
    std::string oldDataDir, oldLanguage;
};

// "broken" has two fields for three columns and is skipped, which leaves three usable keys. The
// line ends are CR LF, and "quoted" has a comma and doubled quotes in both languages.
const char* kTable =
    "KEYS,English,Russian\r\n"
    "hello,Hello,Привет\r\n"
    "level_x,Level {0},Уровень {0}\r\n"
    "broken,only one field\r\n"
    "quoted,\"Yes, \"\"really\"\"\",\"Да, \"\"правда\"\"\"\r\n";

TEST_F(Texts, TheDeviceLanguagePicksTheColumnAndAnyOtherLanguageReadsEnglish) {
    Table(kTable);
    struct Row {
        const char* device;
        const char* hello;
    } rows[] = {{"Russian", "Привет"}, {"English", "Hello"}, {"Ukrainian", "Hello"}, {"German", "Hello"}};
    for (const Row& r : rows) {
        Device(r.device);
        // Phrases from the round before are still held, so a lookup alone would not ask for the
        // device's language. Refresh does, and picks a column from the table already parsed.
        Localizator::Refresh();
        EXPECT_EQ(Localizator::Get("hello"), r.hello) << r.device;
    }
    EXPECT_EQ(Localizator::Get("quoted"), "Yes, \"really\"");
    EXPECT_EQ(Localizator::Get("no_such_key"), "no_such_key");
    EXPECT_EQ(Localizator::Get("broken"), "broken");  // its row was skipped, the others kept
    EXPECT_EQ(Localizator::Keys().size(), 3u);
}

TEST_F(Texts, TheTableIsReadOnceAndALanguageSwitchOnlyPicksAnotherColumn) {
    Table(kTable);
    Device("English");
    // The one broken row of kTable logs a warning at each parse, so counting that warning counts
    // parses. The capture must stand before the first Get, which triggers the read.
    LogCapture log;
    EXPECT_EQ(Localizator::Get("hello"), "Hello");
    Localizator::SetLanguage("Russian");
    EXPECT_EQ(Localizator::CurrentLanguage(), "Russian");
    EXPECT_EQ(Localizator::Get("hello"), "Привет");
    Localizator::SetLanguage("English");
    Localizator::Get("level_x");
    EXPECT_EQ(log.Count("CSVParser: count words not equal!"), 1);  // one parse for all of it
    // A language the table has no column for shows every key as itself.
    Localizator::SetLanguage("Klingon");
    EXPECT_EQ(Localizator::CurrentLanguage(), "Klingon");
    Localizator::SetCurrentLanguage("Klingon");
    EXPECT_EQ(log.Count("CSVParser: count words not equal!"), 1);
}

TEST_F(Texts, AMissingTableShowsKeysAndIsReportedOnce) {
    Device("English");
    LogCapture log;
    EXPECT_EQ(Localizator::Get("hello"), "hello");
    // No phrase is held, so this lookup takes the loading path again; the remembered attempt keeps
    // it from logging a second error.
    EXPECT_EQ(Localizator::Get("hello"), "hello");
    EXPECT_EQ(log.Count("LOCALIZATION: File not found! "), 1);
    Table(kTable);
    Localizator::Refresh();  // a new attempt once it is there
    EXPECT_EQ(Localizator::Get("hello"), "Hello");
}

TEST_F(Texts, ALabelShowsItsKeysTextWhenShownAndKeepsItUntilShownAgain) {
    Table(kTable);
    Device("English");
    World world;
    GameObject* go = world.CreateObject("label");
    auto* text = go->AddComponent<ui::Text>();
    // The object is off while UILocale is added, so that the key is set before the activation that
    // fills the label.
    go->SetActive(false);
    auto* locale = go->AddComponent<UILocale>();
    locale->key = "hello";
    go->SetActive(true);
    EXPECT_EQ(text->GetText(), "Hello");
    Localizator::SetLanguage("Russian");
    EXPECT_EQ(text->GetText(), "Hello");  // no notice: a label on screen keeps its text
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(text->GetText(), "Привет");
    locale->Set("Custom");
    EXPECT_EQ(text->GetText(), "Custom");
    // Set changed the shown text but not the key, so the label goes back to the text of "hello",
    // now in Russian.
    locale->UpdateLabel();
    EXPECT_EQ(text->GetText(), "Привет");

    // A text drawn in the scene (a sprite's label) is a target too.
    GameObject* sign = world.CreateObject("sign");
    sign->SetActive(false);
    auto* sprite = sign->AddComponent<SpriteRenderer>();
    sprite->SetLabel("Hello");
    sign->AddComponent<UILocale>()->key = "hello";
    sign->SetActive(true);
    EXPECT_EQ(sprite->Label(), "Привет");
}

/// The shipped table of texts, parsed as the game parses it; empty when it cannot be read.
std::optional<CSVTable> ShippedLanguages() {
    std::string old = Resources::DataDir();
    Resources::SetDataDir(test::GameDataDir());
    // Clearing the cache here and again after the load keeps a "languages" read from one folder
    // from being served for the other. Localizator is not used, so its state stays as it was.
    Resources::ClearCache();
    std::optional<CSVTable> table;
    if (auto asset = Resources::Load<TextAsset>("languages"))
        CSVParser().Parse(asset->text, [&](const CSVTable* t) {
            if (t) table = *t;
        });
    Resources::ClearCache();
    Resources::SetDataDir(old);
    return table;
}

TEST(ShippedTexts, EveryRowOfTheGamesTableReadsInBothLanguages) {
    LogCapture log;
    std::optional<CSVTable> table = ShippedLanguages();
    ASSERT_TRUE(table);
    EXPECT_FALSE(log.Contains("CSVParser"));
    ASSERT_EQ(table->size(), 2u);
    const auto& en = table->at("English");
    const auto& ru = table->at("Russian");
    EXPECT_EQ(en.size(), ru.size());
    for (const char* key : {"level_x", "chapter_x", "lb_title", "lb_btn_reward_get_x", "no_ads_quest_1", "no_ads_quest_2",
                            "no_ads_quest_3", "no_ads_quest_4", "no_ads_quest_5", "chat_truth", "chat_lie",
                            "btn_no_thanks", "btn_lose_it"}) {
        EXPECT_FALSE(en.at(key).empty()) << key;
        EXPECT_FALSE(ru.at(key).empty()) << key;
    }
    // This text spans several lines, so its field must be quoted in the table and the line feed
    // inside has to survive parsing.
    EXPECT_NE(en.at("no_internet_text").find('\n'), std::string::npos);
}

/// Every caption the shipped data shows through a key: the UILocale keys of the scenes and
/// templates, and the labels that the looks of a fish scene's signs put on (keys too), each with
/// the file that names it.
std::map<std::string, std::string> ShippedCaptionKeys(std::vector<std::string>& literals) {
    std::map<std::string, std::string> keys;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& file) {
        if (j.is_array())
            for (const auto& v : j) walk(v, file);
        if (!j.is_object()) return;
        if (auto comps = j.find("components"); comps != j.end() && comps->is_array()) {
            // Found in a first pass, since UILocale may stand before or after the Text it fills.
            // It covers this object only; child objects are judged by their own components.
            bool localised = false;
            for (const auto& c : *comps) {
                std::string type = c.value("type", "");
                if (type == "UILocale") {
                    localised = true;
                    // For a key met again, emplace keeps the first file. A UILocale without a key
                    // is stored under "" and looked up in the table like the others.
                    keys.emplace(c.value("key", ""), file);
                }
                if (type == "SkeletonClipLooks" && c.contains("looks"))
                    for (const auto& look : c["looks"])
                        if (auto label = look.find("label"); label != look.end() && label->is_string() && !label->get<std::string>().empty())
                            keys.emplace(*label, file);
            }
            for (const auto& c : *comps) {
                std::string type = c.value("type", "");
                if (localised || (type != "Text" && type != "SpriteRenderer")) continue;
                auto field = c.find(type == "Text" ? "text" : "label");
                if (field == c.end() || !field->is_string()) continue;
                std::string shown = *field;
                // One letter is enough, so "3/4" is no caption to translate. In the default C
                // locale isalpha accepts only ASCII letters, so the bytes of Cyrillic text do not
                // count; the unsigned char keeps them from reaching it as negative values.
                bool words = std::any_of(shown.begin(), shown.end(), [](unsigned char ch) { return std::isalpha(ch); });
                // The eyes drawn on the characters and a row count that the step fish code fills in.
                bool noCaption = shown == "x" || shown == "o o" || shown == "Row 1 of 4";
                if (words && !noCaption) literals.push_back(file + ": " + shown);
            }
        }
        // The components were handled above; the other members may hold child objects at any
        // depth.
        for (const auto& [name, v] : j.items())
            if (name != "components") walk(v, file);
    };
    for (const char* dir : {"scenes", "resources"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(test::GameDataDir() + "/" + dir)) {
            std::string file = entry.path().string();
            // The interface and debug managers: their counters and debug buttons show no sentence.
            if (entry.path().extension() != ".json" || file.find("/managers/") != std::string::npos) continue;
            std::ifstream in(entry.path());
            // With exceptions off, a text that is not JSON gives a discarded value, which is
            // neither array nor object, so the walk returns at once and the file adds nothing.
            walk(nlohmann::json::parse(in, nullptr, false), entry.path().filename().string());
        }
    return keys;
}

TEST(ShippedTexts, EveryCaptionOfTheShippedScenesHasAKeyWithBothLanguages) {
    std::optional<CSVTable> table = ShippedLanguages();
    ASSERT_TRUE(table);
    std::vector<std::string> literals;
    auto keys = ShippedCaptionKeys(literals);
    // Without these two keys, a walk that found nothing would pass both checks below.
    ASSERT_TRUE(keys.count("scissors_rule") && keys.count("sign_exit")) << "the walk reaches the mini-games and signs";
    for (const auto& [key, file] : keys)
        for (const char* language : {"English", "Russian"}) {
            auto text = table->at(language).find(key);
            EXPECT_TRUE(text != table->at(language).end() && !text->second.empty())
                << file << " shows \"" << key << "\" with no " << language << " text";
        }
    EXPECT_EQ(literals, std::vector<std::string>{}) << "captions written in English only, with no language key";
}

}  // namespace
}  // namespace tp
