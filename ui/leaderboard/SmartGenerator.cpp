/*
 * Supplies bot names in two ways: drawn from a ready list, or joined from two random words. Awake
 * loads the text lists and hands them to SetLists, which resets the drawing state and decides
 * whether the generator is ready. GetName moves names between m_names and m_usedNames to hold back
 * repeats, while GenerateName leaves the word lists untouched and limits its attempts, so poor
 * lists end in a fixed name and not in an endless loop.
 */
#include "ui/leaderboard/SmartGenerator.h"

#include <algorithm>
#include <cctype>

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp {

TP_REGISTER_COMPONENT(SmartGenerator);

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// Splits at every carriage return and line feed; empty entries stay.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        // A "\r\n" pair counts as two breaks: "a\r\nb" gives "a", "" and "b". Users of the result
        // have to cope with the blanks.
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// A missing file gives a list with no entries, an empty file a list with one empty entry. SetLists
// relies on that difference when it sets m_ready from the adverbs.
std::vector<std::string> LoadWords(const std::string& path, bool lower) {
    auto asset = Resources::Load<TextAsset>(path);
    if (!asset) {
        Log::Error("SMART GENERATOR: no word list " + path);
        return {};
    }
    return SplitLines(lower ? Lower(asset->text) : asset->text);
}

bool Usable(const std::string& w) { return !w.empty() && w != " "; }

}  // namespace

void SmartGenerator::Awake() {
    Singleton<SmartGenerator>::Awake();
    Load();
}

void SmartGenerator::Load() {
    std::vector<std::string> names = LoadWords("usernamegenerator/names", false);
    SetLists(std::move(names), LoadWords("usernamegenerator/Adjetives", true), LoadWords("usernamegenerator/Nouns", true),
             LoadWords("usernamegenerator/Verbs", true), LoadWords("usernamegenerator/Adverbs", true));
}

void SmartGenerator::SetLists(std::vector<std::string> names, std::vector<std::string> adjectives,
                              std::vector<std::string> nouns, std::vector<std::string> verbs,
                              std::vector<std::string> adverbs) {
    m_adjs = std::move(adjectives);
    m_nouns = std::move(nouns);
    m_verbs = std::move(verbs);
    m_adverbs = std::move(adverbs);
    // GetName takes whatever stands at the drawn index, so empty names must go before the range is
    // worked out from the size.
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    m_names = std::move(names);
    m_namesRange = static_cast<int>(m_names.size() / 2);
    m_usedNames.clear();
    m_ready = !m_adverbs.empty();
    if (m_names.size() < 2) Log::Error("SMART GENERATOR: fewer than two bot names; the rows repeat a fixed name");
}

std::string SmartGenerator::GetName() {
    // With 10 names the range is 5. Six draws leave 4 names, so the seventh call appends the 6
    // used ones behind them. Draws come from the first 5 entries, which keeps most of the returned
    // names out of reach at first.
    if (static_cast<int>(m_names.size()) < m_namesRange) {
        m_names.insert(m_names.end(), m_usedNames.begin(), m_usedNames.end());
        m_usedNames.clear();
    }
    // A list of fewer than two names gives a range of 0: draw from what there is, or a fixed name.
    int range = std::min<int>(std::max(m_namesRange, 1), static_cast<int>(m_names.size()));
    if (range <= 0) return "Player";
    int i = std::uniform_int_distribution<int>(0, range - 1)(m_ran);
    std::string name = m_names[static_cast<size_t>(i)];
    // With a single name the range is 0 and nothing is removed, so that name can be drawn again
    // and again.
    if (m_namesRange > 0) {
        m_names.erase(m_names.begin() + i);
        m_usedNames.push_back(name);
    }
    return name;
}

const std::string* SmartGenerator::DrawWord(const std::vector<std::string>& words) {
    // Any entry but the last (the lists end with a line break); a few draws, not for ever.
    if (words.size() < 2) return nullptr;
    std::uniform_int_distribution<size_t> pick(0, words.size() - 2);
    for (int attempt = 0; attempt < 64; ++attempt) {
        const std::string& w = words[pick(m_ran)];
        if (Usable(w)) return &w;
    }
    // Random draws can miss the few usable words of a list full of blanks; this scan finds the
    // first one, and null means that there is none. The pointer leads into the list itself and is
    // valid until SetLists replaces it.
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (Usable(words[i])) return &words[i];
    return nullptr;
}

std::string SmartGenerator::GenerateName(bool upperCase, bool allinOne) {
    const std::vector<std::string>* kinds[] = {&m_adjs, &m_verbs, &m_adverbs};
    std::string joined;
    bool found = false;
    // The word lists decide whether a pair of 3 to 10 characters exists; stop after a bounded number of draws.
    for (int attempt = 0; attempt < 200 && !found; ++attempt) {
        const auto& kind = *kinds[std::uniform_int_distribution<int>(0, 2)(m_ran)];
        const std::string* first = DrawWord(kind);
        const std::string* noun = DrawWord(m_nouns);
        if (!first || !noun) continue;
        std::string a = Lower(*first), b = Lower(*noun);
        if (upperCase) {
            a[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(a[0])));
            b[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(b[0])));
        }
        joined = allinOne ? a + b : a + " " + b;
        // The space counts towards the length: "red fox" is 7 characters, "redfox" 6.
        found = joined.size() >= 3 && joined.size() <= 10;
    }
    if (!found) {
        Log::Error("SMART GENERATOR: the word lists make no name of 3 to 10 letters; using a fixed name");
        joined = upperCase ? "Player" : "player";
    }
    std::string out;
    for (char c : joined) {
        char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The lower-case copy is just for the test; the character is added with its own case, so
        // the capitals set above survive.
        if ((l >= 'a' && l <= 'z') || (c == ' ' && !allinOne)) out += c;
    }
    return out;
}

}  // namespace tp
