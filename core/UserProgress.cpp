/*
 * Keeps the player's progress: single values live in the preferences, and the level states in an
 * XML file with a compact copy in the preferences. Level states and answers are loaded on first
 * use and then served from memory. Setup() fixes the number of levels and triggers the load,
 * during which LevelStates() uses what one store still holds to restore what the other has lost.
 * Changes to level states go through WriteLevelStates(), which a LevelStateBatch can hold back so
 * that many changes cost one write. Money, sound, level and reset events tell the rest of the game
 * about changes.
 */
#include "core/UserProgress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <pugixml.hpp>

#include "core/Constants.h"
#include "core/FileManager.h"
#include "platform/audio/Haptics.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace tp {
namespace {

using C = Constants;

// Text of nothing but white space gives "". The cast to unsigned char is needed because
// std::isspace is undefined for negative char values, such as bytes of UTF-8 text.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Parses in 64 bits and then checks the range, so "3000000000" is refused instead of wrapping to a
// negative number. `out` is left alone on failure.
bool ParseInt32(const std::string& text, int& out) {
    int64_t v = 0;
    if (!UserProgress::ParseInt64(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Compares with the names that WriteXml() writes, so reading and writing cannot drift apart. The
// match is exact, case included, and `out` is set only on success.
bool ParseLevelState(const std::string& text, UserProgress::eLevelState& out) {
    for (auto s : {UserProgress::eLevelState::None, UserProgress::eLevelState::Locked, UserProgress::eLevelState::Opened,
                   UserProgress::eLevelState::Passed})
        if (text == UserProgress::LevelStateName(s)) {
            out = s;
            return true;
        }
    return false;
}

// A read of a missing key first stores the default ("created" keys).
int GetCreatedInt(const char* key, int def) {
    // The default is stored without a Save() here; the setters below save at once.
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, def);
    return Preferences::GetInt(key, def);
}

void SetIntAndSave(const char* key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

}  // namespace

// --- XML forms -----------------------------------------------------------------------------------

void UserProgress::UserLevelState::WriteXml(pugi::xml_node root) const {
    pugi::xml_node list = root.append_child("LevelStateList");
    for (eLevelState s : LevelStateList) list.append_child("eLevelState").text().set(LevelStateName(s));
}

// Stops at the first unknown state; the index in the message counts from 0, and the entries read
// before it stay in the list. A missing <LevelStateList> is no error: it gives an empty list,
// which LevelStates() then rebuilds.
bool UserProgress::UserLevelState::ReadXml(pugi::xml_node root, std::string& error) {
    LevelStateList.clear();
    pugi::xml_node list = root.child("LevelStateList");
    for (pugi::xml_node item : list.children("eLevelState")) {
        std::string text = Trim(item.child_value());
        eLevelState s;
        if (!ParseLevelState(text, s)) {
            error = "level " + std::to_string(LevelStateList.size()) + " has the unknown state '" + text + "'";
            return false;
        }
        LevelStateList.push_back(s);
    }
    return true;
}

void UserProgress::PlayerAnswers::WriteXml(pugi::xml_node root) const {
    pugi::xml_node list = root.append_child("playerAnswersData");
    for (const PlayerAnswersData& a : playerAnswersData) {
        pugi::xml_node item = list.append_child("PlayerAnswersData");
        item.append_child("level").text().set(a.level);
        item.append_child("stage").text().set(a.stage);
        item.append_child("answer").text().set(a.answer);
    }
}

bool UserProgress::PlayerAnswers::ReadXml(pugi::xml_node root, std::string& error) {
    playerAnswersData.clear();
    for (pugi::xml_node item : root.child("playerAnswersData").children("PlayerAnswersData")) {
        PlayerAnswersData a;
        for (auto [name, field] : {std::pair<const char*, int*>{"level", &a.level}, {"stage", &a.stage},
                                   {"answer", &a.answer}}) {
            pugi::xml_node n = item.child(name);
            // A missing element keeps the field's default, whereas one that is present but empty
            // fails below, since "" is not an integer.
            if (!n) continue;
            if (!ParseInt32(n.child_value(), *field)) {
                error = "answer " + std::to_string(playerAnswersData.size()) + ": <" + name + "> is not an integer";
                return false;
            }
        }
        playerAnswersData.push_back(a);
    }
    return true;
}

// --- Stored values -------------------------------------------------------------------------------

bool UserProgress::ParseInt64(const std::string& text, int64_t& out) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

// 64-bit values are kept as decimal text, because the integer preferences used here carry an int.
// A missing key is created as "0".
int64_t UserProgress::ReadLong(const char* key) {
    if (!Preferences::HasKey(key)) {
        Preferences::SetString(key, "0");
        return 0;
    }
    std::string text = Preferences::GetString(key, "");
    int64_t v = 0;
    if (ParseInt64(text, v)) return v;
    // Outside input: a damaged value reads as absent (and is replaced as an absent one would be).
    Log::Error(std::string("USER PROGRESS: stored \"") + key + "\" is not a number ('" + text + "'); read as 0");
    // Replacing the damaged text also means the error is logged once and not at each later read.
    Preferences::SetString(key, "0");
    return 0;
}

void UserProgress::WriteLong(const char* key, int64_t value) {
    Preferences::SetString(key, std::to_string(value));
    Preferences::Save();
}

int UserProgress::LevelCurrent() { return GetCreatedInt(C::USER_PROGRESS_KEY_LEVEL, 0); }
void UserProgress::SetLevelCurrent(int value) { SetIntAndSave(C::USER_PROGRESS_KEY_LEVEL, value); }

int UserProgress::ChapterCurrent() { return GetCreatedInt(C::USER_PROGRESS_KEY_CHAPTER, 0); }
void UserProgress::SetChapterCurrent(int value) { SetIntAndSave(C::USER_PROGRESS_KEY_CHAPTER, value); }

int64_t UserProgress::Money() { return ReadLong(C::USER_PROGRESS_KEY_MONEY); }
void UserProgress::SetMoney(int64_t value) {
    // A balance cannot go below zero: SetMoney(-5) stores 0, and the event carries that 0 and not
    // the -5. The value is written before the event, so a handler that calls Money() reads the new
    // balance.
    int64_t stored = std::max<int64_t>(value, 0);
    WriteLong(C::USER_PROGRESS_KEY_MONEY, stored);
    if (OnChangedMoneyEvent.HasSubscribers()) OnChangedMoneyEvent.Invoke(stored);
}

int64_t UserProgress::TotalScore() { return ReadLong(C::USER_PROGRESS_KEY_TOTALSCORE); }
void UserProgress::SetTotalScore(int64_t value) { WriteLong(C::USER_PROGRESS_KEY_TOTALSCORE, value); }

int64_t UserProgress::EarnedScore() { return ReadLong(C::USER_PROGRESS_KEY_EARNEDSCORE); }
void UserProgress::SetEarnedScore(int64_t value) { WriteLong(C::USER_PROGRESS_KEY_EARNEDSCORE, value); }

// Sound is on until it is switched off, as the key is created with 1. A stored value other than 1
// reads as off.
bool UserProgress::IsSoundEnabled() { return GetCreatedInt(C::USER_PROGRESS_KEY_SOUND, 1) == 1; }
void UserProgress::SetIsSoundEnabled(bool value) {
    SetIntAndSave(C::USER_PROGRESS_KEY_SOUND, value ? 1 : 0);
    if (OnSoundSwitchEvent.HasSubscribers()) OnSoundSwitchEvent.Invoke(value);
}

bool UserProgress::IsVibrationEnabled() { return GetCreatedInt(C::USER_PROGRESS_KEY_VIBRO, 1) == 1; }
void UserProgress::SetIsVibrationEnabled(bool value) {
    // The haptics get the new setting directly, as no event announces this switch.
    Haptics::SetEnabled(value);
    SetIntAndSave(C::USER_PROGRESS_KEY_VIBRO, value ? 1 : 0);
}

// The presence of the key is what counts, not its value; Reset() deletes the key, which makes this
// true again.
bool UserProgress::NewestUser() { return !Preferences::HasKey(C::USER_PROGRESS_KEY_NEWB); }
void UserProgress::SetNewestUser(bool) { SetIntAndSave(C::USER_PROGRESS_KEY_NEWB, 1); }

std::string UserProgress::Version() {
    if (!Preferences::HasKey(C::USER_PROGRESS_KEY_VERSION)) Preferences::SetString(C::USER_PROGRESS_KEY_VERSION, "");
    return Preferences::GetString(C::USER_PROGRESS_KEY_VERSION, "");
}
void UserProgress::SetVersion(const std::string& value) {
    Preferences::SetString(C::USER_PROGRESS_KEY_VERSION, value);
    Preferences::Save();
}

// A missing key reads as Undefined and is not created, unlike the sound and vibration keys.
UserProgress::eConsentStatus UserProgress::UserConsentStatus() {
    if (!Preferences::HasKey(C::USER_PROGRESS_KEY_CONSENT_STATUS)) return eConsentStatus::Undefined;
    std::string text = Preferences::GetString(C::USER_PROGRESS_KEY_CONSENT_STATUS, "");
    for (auto s : {eConsentStatus::Undefined, eConsentStatus::Accepted, eConsentStatus::Declined})
        if (text == ConsentStatusName(s)) return s;
    Log::Error("USER PROGRESS: stored \"consent_status\" is not a status ('" + text + "'); read as absent");
    // With the key gone, later reads take the absent path above and log nothing more.
    Preferences::DeleteKey(C::USER_PROGRESS_KEY_CONSENT_STATUS);
    return eConsentStatus::Undefined;
}
void UserProgress::SetUserConsentStatus(eConsentStatus value) {
    Preferences::SetString(C::USER_PROGRESS_KEY_CONSENT_STATUS, ConsentStatusName(value));
    Preferences::Save();
}

int UserProgress::UserConsentCount() { return Preferences::GetInt(C::USER_PROGRESS_KEY_CONSENT_COUNT, 0); }
void UserProgress::SetUserConsentCount(int value) { SetIntAndSave(C::USER_PROGRESS_KEY_CONSENT_COUNT, value); }

int UserProgress::SessionCurrent() { return Preferences::GetInt(C::USER_PLAY_SESSION, 0); }

int UserProgress::PlayDay() {
    // The analytics keep the count of days of play; the progress key is written by nothing.
    if (Preferences::HasKey("playDayCount")) return Preferences::GetInt("playDayCount", 0);
    return Preferences::GetInt(C::USER_PLAY_DAY_COUNT, 0);
}

bool UserProgress::IsRepeatFlappyStart() { return Preferences::HasKey(C::USER_PROGRESS_KEY_ANALYTIC_FLAPPY_START); }
void UserProgress::SetIsRepeatFlappyStart(bool value) {
    SetIntAndSave(C::USER_PROGRESS_KEY_ANALYTIC_FLAPPY_START, value ? 1 : 0);
}

bool UserProgress::IsRateUsShown() { return Preferences::HasKey(C::USER_PROGRESS_KEY_RATE_US_SHOWN); }
void UserProgress::SetIsRateUsShown(bool value) { SetIntAndSave(C::USER_PROGRESS_KEY_RATE_US_SHOWN, value ? 1 : 0); }

// --- Level states --------------------------------------------------------------------------------

void UserProgress::Setup(int levelsCount) {
    // This is also the highest valid level index, as the state list holds one entry more than this
    // number. A negative count becomes 0, which still leaves level 0.
    FLAPPY_LEVEL = std::max(levelsCount, 0);
    // Loaded now, before anything reads the current level: a store that lost the player's place
    // gets it back from the level file first.
    m_levelStates.reset();
    // Called for its side effects: it loads the list, repairs the stores and may correct the
    // current level.
    LevelStates();
}

namespace {

// Writes one digit per level, the numeric value of its state. The numbers of eLevelState are thus
// part of the save format: renumbering them would change the meaning of copies already stored.
std::string StatesCopyText(const std::vector<UserProgress::eLevelState>& list) {
    std::string text;
    text.reserve(list.size());
    for (UserProgress::eLevelState s : list) text += static_cast<char>('0' + static_cast<int>(s));
    return text;
}

// The copy in the preferences; empty when absent or not one digit 0-3 per level.
std::vector<UserProgress::eLevelState> ReadStatesCopy() {
    std::vector<UserProgress::eLevelState> list;
    std::string text = Preferences::GetString(C::USER_PROGRESS_KEY_LEVEL_STATES_COPY, "");
    for (char c : text) {
        // One bad character discards the whole copy, because a partly read list would pass for a
        // valid shorter one. The caller then falls back to the current level.
        if (c < '0' || c > '3') {
            Log::Error("USER PROGRESS: the copy of the level states in the preferences is damaged; not used");
            return {};
        }
        list.push_back(static_cast<UserProgress::eLevelState>(c - '0'));
    }
    return list;
}

// Where the level file says the player is: the furthest level opened or after one won.
int PlaceFromStates(const std::vector<UserProgress::eLevelState>& list, int levels) {
    int place = 0;
    // An Opened level counts as its own index and a Passed one as the next. With five levels,
    // Passed, Passed, Locked gives 2. Passing index 5 would give 6, which the final std::min
    // brings back to 5.
    for (int i = 0; i < static_cast<int>(list.size()) && i <= levels; ++i) {
        if (list[static_cast<size_t>(i)] == UserProgress::eLevelState::Opened) place = std::max(place, i);
        if (list[static_cast<size_t>(i)] == UserProgress::eLevelState::Passed) place = std::max(place, i + 1);
    }
    return std::min(place, levels);
}

}  // namespace

// Returns the cached list or loads it. An empty list is rebuilt from the first source that has
// something: the copy in the preferences, then the current level, then a fresh start. If the file
// did give a list, the check runs the other way and the file may restore the current level.
UserProgress::UserLevelState& UserProgress::LevelStates() {
    if (m_levelStates) return *m_levelStates;
    std::string path = FileManager::GetPersistentDataPath(C::PATH_LEVEL_LIST);
    UserLevelState states;
    FileManager::LoadResult result = FileManager::TryLoad(path, states);
    if (result == FileManager::LoadResult::Invalid) {
        // Kept for whoever wants to look at it; the rebuilt list is written in its place.
        std::string moved = FileManager::MoveAside(path);
        if (!moved.empty()) Log::Warning("USER PROGRESS: the damaged level file was moved to " + moved);
    }
    bool firstLoad = !m_loadedOnce;
    m_loadedOnce = true;
    // Must be read before any call to LevelCurrent(), which creates the missing key; afterwards a
    // lost place would look like a stored level 0.
    bool storeHadPlace = Preferences::HasKey(C::USER_PROGRESS_KEY_LEVEL);
    // Set before the repairs, because WriteLevelStates() and SaveStatesCopy() do nothing while the
    // cache is empty.
    m_levelStates = std::move(states);
    std::vector<eLevelState>& list = m_levelStates->LevelStateList;
    // Indexes run from 0 up to and including FLAPPY_LEVEL, hence one more; the list is never empty
    // after the repairs, so index 0 exists.
    const size_t wanted = static_cast<size_t>(FLAPPY_LEVEL) + 1;
    bool write = false;
    if (list.empty()) {
        const char* why = result == FileManager::LoadResult::Invalid ? "damaged" : "missing or empty";
        list = ReadStatesCopy();
        if (!list.empty()) {
            Log::Warning(std::string("USER PROGRESS: the level file is ") + why +
                         "; level states rebuilt from their copy in the preferences");
        } else if (storeHadPlace) {
            // No copy (a save from before it was kept): the player's place still says how far they got.
            list.assign(wanted, eLevelState::Locked);
            // The clamp keeps a damaged or outdated level inside the list. With FLAPPY_LEVEL 5 and
            // current level 3, indexes 0 to 2 become Passed, 3 Opened, and 4 and 5 stay Locked.
            size_t current = static_cast<size_t>(std::clamp(LevelCurrent(), 0, FLAPPY_LEVEL));
            for (size_t i = 0; i < current; ++i) list[i] = eLevelState::Passed;
            list[current] = eLevelState::Opened;
            Log::Warning(std::string("USER PROGRESS: the level file is ") + why +
                         "; level states rebuilt from the current level " + std::to_string(current));
        } else {
            // A first start: neither store holds anything.
            list.assign(wanted, eLevelState::Locked);
            SetLevelCurrent(0);
            SetChapterCurrent(0);
            list[0] = eLevelState::Opened;
        }
        write = true;
    } else if (!storeHadPlace || (firstLoad && Preferences::LastOpenLostValues())) {
        // Without a stored place the file's answer is taken as it is. After lost values it is
        // taken only when further on: place 5 replaces a stored 2, but place 1 leaves a stored 3
        // alone, so the player is not set back.
        int place = PlaceFromStates(list, FLAPPY_LEVEL);
        int stored = LevelCurrent();
        if (!storeHadPlace || place > stored) {
            Log::Warning("USER PROGRESS: the preferences lost the player's place (" +
                         (storeHadPlace ? "level " + std::to_string(stored) : std::string("none stored")) +
                         "); level " + std::to_string(place) + " taken from the level file");
            SetLevelCurrent(place);
        }
    }
    // Levels added since the save, or missing from a short copy, are appended as Locked. A list
    // longer than wanted is not cut, so no saved state is dropped.
    if (list.size() < wanted) {
        list.resize(wanted, eLevelState::Locked);
        write = true;
    }
    // A changed list goes to both stores. An unchanged one only refreshes the copy, and only if it
    // differs, which spares a write on an ordinary load.
    if (write)
        WriteLevelStates();
    else if (Preferences::GetString(C::USER_PROGRESS_KEY_LEVEL_STATES_COPY, "") != StatesCopyText(list))
        SaveStatesCopy();
    return *m_levelStates;
}

// Needs a loaded list; without one the old copy stays, instead of being overwritten with nothing.
void UserProgress::SaveStatesCopy() {
    if (!m_levelStates) return;
    Preferences::SetString(C::USER_PROGRESS_KEY_LEVEL_STATES_COPY, StatesCopyText(m_levelStates->LevelStateList));
    Preferences::Save();
}

void UserProgress::WriteLevelStates() {
    if (!m_levelStates) return;
    // Inside a batch the change is already in memory, so readers see it; only the write is put off
    // until the outermost batch ends.
    if (m_batchDepth > 0) {
        m_batchDirty = true;
        return;
    }
    FileManager::Save(*m_levelStates, FileManager::GetPersistentDataPath(C::PATH_LEVEL_LIST));
    SaveStatesCopy();
}

// Batches may nest. The object holds a reference, so the UserProgress must outlive it.
UserProgress::LevelStateBatch::LevelStateBatch(UserProgress& progress) : m_progress(progress) {
    ++m_progress.m_batchDepth;
}

UserProgress::LevelStateBatch::~LevelStateBatch() {
    // Only the batch that brings the depth back to 0 writes, and only if a write was held back.
    // The depth is lowered first, as WriteLevelStates() would otherwise just set the flag again.
    if (--m_progress.m_batchDepth > 0 || !m_progress.m_batchDirty) return;
    m_progress.m_batchDirty = false;
    m_progress.WriteLevelStates();
}

// Loads the list if needed, so the check is against its real size. `operation` only labels the
// warning.
bool UserProgress::IsLevelIndexValid(int lvl, const char* operation) {
    size_t count = LevelStates().LevelStateList.size();
    if (lvl >= 0 && static_cast<size_t>(lvl) < count) return true;
    Log::Warning(std::string("USER PROGRESS: ") + operation + ": Level Number Fail: " + std::to_string(lvl) +
                 ", levels count: " + std::to_string(count));
    return false;
}

// An index outside the list gives None and a warning, so callers need no range check of their own.
UserProgress::eLevelState UserProgress::GetLevelState(int lvl) {
    std::vector<eLevelState>& list = LevelStates().LevelStateList;
    if (lvl < 0 || static_cast<size_t>(lvl) >= list.size()) {
        Log::Warning("USER PROGRESS: Level Number Fail: " + std::to_string(lvl) +
                     ", levels count: " + std::to_string(list.size()));
        return eLevelState::None;
    }
    return list[static_cast<size_t>(lvl)];
}

void UserProgress::SetLevelState(int lvl, eLevelState state) {
    if (!IsLevelIndexValid(lvl, "Set Level State")) return;
    eLevelState& slot = LevelStates().LevelStateList[static_cast<size_t>(lvl)];
    // Opening a level that is already won must not take the win away. Other states do overwrite
    // Passed. In this case nothing is written and no event is raised.
    if (state == eLevelState::Opened && slot == eLevelState::Passed) return;
    slot = state;
    WriteLevelStates();
    if (OnLevelStateChangedEvent.HasSubscribers()) OnLevelStateChangedEvent.Invoke(lvl, state);
}

void UserProgress::SetLevelPassed(int lvl) {
    if (!IsLevelIndexValid(lvl, "Set Level Passed")) return;
    // Overwrites whatever state was there, so a level need not be Opened first. Handlers that read
    // the state already get Passed from memory.
    LevelStates().LevelStateList[static_cast<size_t>(lvl)] = eLevelState::Passed;
    if (OnLevelStateChangedEvent.HasSubscribers()) OnLevelStateChangedEvent.Invoke(lvl, eLevelState::Passed);
    WriteLevelStates();
}

const std::vector<UserProgress::eLevelState>& UserProgress::LevelStateList() { return LevelStates().LevelStateList; }

// Gives the index just before the first Locked level: Passed, Opened, Locked gives 1. A list that
// starts with Locked gives 0, and one without Locked gives its last index.
int UserProgress::GetOpenedLevelMax() {
    const std::vector<eLevelState>& list = LevelStates().LevelStateList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == eLevelState::Locked) return i == 0 ? 0 : static_cast<int>(i) - 1;
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

void UserProgress::OpenLevels() {
    if (GetLevelState(FLAPPY_LEVEL) == eLevelState::Passed) return;
    // Each SetLevelPassed() asks for a write; the batch merges them into one when it leaves scope.
    // The events are still raised level by level. The last index, FLAPPY_LEVEL, keeps its state.
    LevelStateBatch oneWrite(*this);
    for (int i = 0; i < FLAPPY_LEVEL; ++i) SetLevelPassed(i);
}

// --- Answers -------------------------------------------------------------------------------------

UserProgress::PlayerAnswers& UserProgress::Answers() {
    // Loaded once and then kept, so later reads do not touch the store.
    if (!m_answers) m_answers = UserProfileUtils::Load<PlayerAnswers>(C::USER_PROGRESS_LEVEL_STAGE_ANSWERS_LIST);
    return *m_answers;
}

int UserProgress::GetAnswer(int level, int stage) {
    for (const PlayerAnswersData& a : Answers().playerAnswersData)
        if (a.level == level && a.stage == stage) return a.answer;
    // -1 stands for "not answered", so it cannot double as a real answer.
    return -1;
}

// The first answer to a stage stands: a second call for the same level and stage changes nothing
// and saves nothing.
void UserProgress::SetAnswer(int lvl, int stg, int ans) {
    PlayerAnswers& answers = Answers();
    for (const PlayerAnswersData& a : answers.playerAnswersData)
        if (a.level == lvl && a.stage == stg) return;
    answers.playerAnswersData.push_back({lvl, stg, ans});
    UserProfileUtils::Save(answers, C::USER_PROGRESS_LEVEL_STAGE_ANSWERS_LIST);
}

void UserProgress::ResetAnswer(int lvl) {
    PlayerAnswers& answers = Answers();
    auto& list = answers.playerAnswersData;
    auto it = std::find_if(list.begin(), list.end(), [lvl](const PlayerAnswersData& a) { return a.level == lvl; });
    // With no record of this level the list is unchanged, so the save is skipped.
    if (it == list.end()) return;
    list.erase(it);
    UserProfileUtils::Save(answers, C::USER_PROGRESS_LEVEL_STAGE_ANSWERS_LIST);
}

// --- Reset ---------------------------------------------------------------------------------------

void UserProgress::Reset() {
    Preferences::DeleteKey(C::USER_PROGRESS_KEY_LEVEL_ANALYTIC_LIST);
    Preferences::DeleteKey(C::USER_PROGRESS_KEY_LEVEL_TAP_ANALYTIC_LIST);
    Preferences::DeleteKey(C::USER_PROGRESS_KEY_NEWB);
    Preferences::Save();
    // Dropping the cache makes the next access read the level file again. It comes before the
    // event, so handlers that ask for level states get freshly loaded ones.
    m_levelStates.reset();
    if (OnResetProgressEvent.HasSubscribers()) OnResetProgressEvent.Invoke();
}

// These names are what the level file contains, and ParseLevelState() compares against them.
// Changing one makes existing files unreadable.
const char* UserProgress::LevelStateName(eLevelState state) {
    switch (state) {
        case eLevelState::None: return "None";
        case eLevelState::Locked: return "Locked";
        case eLevelState::Opened: return "Opened";
        case eLevelState::Passed: return "Passed";
    }
    // Reached only for a number outside the enum, which a cast can produce.
    return "None";
}

// The text is stored in the preferences and matched on reading, so a renamed status would make a
// saved consent read as absent.
const char* UserProgress::ConsentStatusName(eConsentStatus status) {
    switch (status) {
        case eConsentStatus::Undefined: return "Undefined";
        case eConsentStatus::Accepted: return "Accepted";
        case eConsentStatus::Declined: return "Declined";
    }
    return "Undefined";
}

}  // namespace tp
