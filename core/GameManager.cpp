/*
 * Runs the game from boot to its first level and holds the data that outlives single scenes. Awake
 * announces DataLoading and prepares the progress, Start announces DataLoaded, and StartGame picks
 * one of two coroutines that wait for ads within a time limit and then call LoadLevel. State
 * changes made here go through SetState, which tells the subscribers. Progress, inventory and the
 * minigame settings are created on first use, so callers reach them through the getters and not
 * the members.
 */
#include "core/GameManager.h"

#include <cctype>

#include "ads/AdsManager.h"
#include "ads/AppOpenAdsProvider.h"
#include "analytics/ABTesting.h"
#include "core/Constants.h"
#include "core/GameSettings.h"
#include "platform/audio/Haptics.h"
#include "core/MDebug.h"
#include "core/levels/LevelControllerBase.h"
#include "core/levels/LevelDescListSettings.h"
#include "minigames/chatmaster/ChatMasterSettings.h"
#include "minigames/circles/CirclesSettings.h"
#include "minigames/flappy/FlappyStateContainer.h"
#include "minigames/flow/FlowSettings.h"
#include "minigames/painter/PainterSettings.h"
#include "minigames/pipes/PipesSettings.h"
#include "minigames/pixelflappy/PixelFlappySettings.h"
#include "minigames/scissors/ScissorsSettings.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(GameManager);

namespace {

// Loads the asset into the slot on first use and keeps it there. A load that gives null leaves the
// slot empty, so the next call tries again. The returned pointer is owned by the slot, and callers
// must allow for null.
template <class T>
T* LoadKept(std::shared_ptr<T>& slot, const char* path) {
    if (!slot) slot = Resources::Load<T>(path);
    return slot.get();
}

// Strips white space at both ends, so " 42\n" becomes "42" and blank text becomes empty. The casts
// are needed because isspace is undefined for negative char values.
std::string Trimmed(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t b = 0;
    while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    return s.substr(b);
}

}  // namespace

// Has no default case, so a compiler can warn when a new state lacks a name; a value outside the
// enumeration falls through to "None".
const char* GameManager::StateName(eGameState state) {
    switch (state) {
        case eGameState::None: return "None";
        case eGameState::DataLoading: return "DataLoading";
        case eGameState::DataLoaded: return "DataLoaded";
        case eGameState::ConsentMenu: return "ConsentMenu";
        case eGameState::StartMenu: return "StartMenu";
        case eGameState::LevelLoading: return "LevelLoading";
        case eGameState::LevelLoaded: return "LevelLoaded";
        case eGameState::CutSceneLoaded: return "CutSceneLoaded";
        case eGameState::StageRestarted: return "StageRestarted";
        case eGameState::LevelComplete: return "LevelComplete";
        case eGameState::FlappyLoaded: return "FlappyLoaded";
        case eGameState::GameOver: return "GameOver";
        case eGameState::PixelFlappyLoaded: return "PixelFlappyLoaded";
        case eGameState::ChatMasterLoaded: return "ChatMasterLoaded";
        case eGameState::ScissorsLoaded: return "ScissorsLoaded";
        case eGameState::PrologLoaded: return "PrologLoaded";
        case eGameState::LevelLeaderboard: return "LevelLeaderboard";
        case eGameState::NoAds: return "NoAds";
        case eGameState::LevelStageLoading: return "LevelStageLoading";
    }
    return "None";
}

// --- Lifetime ----------------------------------------------------------------------------------------

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    Log::Info("GAME MANAGER: Awake!");
    // Called for its effect: the first call builds and initialises the inventory.
    Inventory();
    // The platform paces frames itself; there is no vertical sync to switch off.
    Time::SetTargetFrameRate(60);
    IsRestartLevel = false;
    IsLevelSkipped = false;
    if (World* w = World::Current()) {
        w->OnSceneLoaded.Add(this, &GameManager::OnSceneLoaded);
        w->OnSceneLoadFailed.Add(this, &GameManager::OnSceneLoadFailed);
    }
    // Announced before the progress is set up below, so a subscriber must not count on the level
    // total at this state.
    SetState(eGameState::DataLoading);
    ChapterListSettings* chapters = ChapterSettings();
    if (!chapters) Log::Warning("GAME MANAGER: no chapter list in the game settings; the game has no levels");
    // UserProgress() compares versions before it returns, so Setup works on progress that has
    // already been reset where needed. With no chapter list the count is 0.
    UserProgress().Setup(chapters ? chapters->GetGameLevelsCount() : 0);
    GameSettings* gs = GameSettings::Instance();
    // Must follow Setup, which passes in the number of levels.
    if (gs && gs->IsCreatorsBuild) UserProgress().OpenLevels();
}

void GameManager::Start() {
    // The interface manager is created after this one, too late for the DataLoading announced in
    // Awake, so this is the first state it can receive.
    SetState(eGameState::DataLoaded);
    m_flappyState = std::make_shared<FlappyStateContainer>();
    Haptics::SetEnabled(UserProgress().IsVibrationEnabled());
}

// Takes back the subscriptions made in Awake, so that the world does not call into a destroyed
// object.
void GameManager::OnDestroy() {
    if (World* w = World::Current()) {
        w->OnSceneLoaded.Remove(this, &GameManager::OnSceneLoaded);
        w->OnSceneLoadFailed.Remove(this, &GameManager::OnSceneLoadFailed);
    }
    Singleton<GameManager>::OnDestroy();
}


// --- State -------------------------------------------------------------------------------------------

void GameManager::SetState(eGameState state) {
    MDebug::LogTag(MDebug::TAG_GAME_RUN, std::string(" state = ") + StateName(state));
    // Stored before the event is raised, so a handler that asks for the state sees the new one.
    // Setting the current state again is not filtered out and raises the event again.
    m_state = state;
    if (OnGameStateChangedEvent.HasSubscribers()) OnGameStateChangedEvent.Invoke(state);
}

// --- Owned data --------------------------------------------------------------------------------------

tp::UserProgress& GameManager::UserProgress() {
    if (!m_userProgress) {
        m_userProgress = std::make_unique<tp::UserProgress>();
        // The application's own version, never the display text with its development suffix.
        const std::string& appVersion = Application::Version();
        std::string stored = m_userProgress->Version();
        if (stored.empty() || stored != appVersion) {
            Log::Info("GAME MANAGER: application version " + appVersion + " (stored: '" + stored +
                      "'): progress reset");
            m_userProgress->Reset();
            // Written after the reset, so that the next launch finds equal versions and keeps the
            // progress.
            m_userProgress->SetVersion(appVersion);
            ABTesting::Reset();
        }
    }
    return *m_userProgress;
}

InventoryManager& GameManager::Inventory() {
    if (!m_inventory) {
        // The member is set before Initialize runs, so a call to Inventory() from inside it gets
        // this object and does not start a second one.
        m_inventory = std::make_unique<InventoryManager>();
        m_inventory->Initialize();
    }
    return *m_inventory;
}

// This getter and the settings getters below load their asset on the first call and then return
// the same object. The manager keeps ownership, and the result is null when the asset cannot be
// loaded.
tp::PipesSettings* GameManager::PipeSettings() { return LoadKept(m_pipeSettings, Constants::PATH_PIPES_SETTINGS); }
tp::ScissorsSettings* GameManager::ScissorsSettings() {
    return LoadKept(m_scissorsSettings, Constants::PATH_SCISSORS_SETTINGS);
}
tp::FlowSettings* GameManager::FlowSettings() { return LoadKept(m_flowSettings, Constants::PATH_FLOW_SETTINGS); }
tp::CirclesSettings* GameManager::CirclesSettings() {
    return LoadKept(m_circlesSettings, Constants::PATH_CIRCLES_SETTINGS);
}
tp::PainterSettings* GameManager::PainterSettings() {
    return LoadKept(m_painterSettings, Constants::PATH_PAINTER_SETTINGS);
}
tp::ChatMasterSettings* GameManager::ChatMasterSettings() {
    return LoadKept(m_chatMasterSettings, Constants::PATH_CHAT_MASTER_SETTINGS);
}
tp::PixelFlappySettings* GameManager::PixelFlappySettings() {
    return LoadKept(m_pixelFlappySettings, Constants::PATH_PIXEL_FLAPPY_SETTINGS);
}
LevelDescListSettings* GameManager::LevelDescSettings() {
    return LoadKept(m_levelDescSettings, Constants::PATH_LEVEL_DESC_LIST_SETTINGS);
}

// Looked up in the current game settings at each call and not kept, so it follows a change of the
// settings instance.
ChapterListSettings* GameManager::ChapterSettings() const {
    GameSettings* gs = GameSettings::Instance();
    return gs ? gs->Chapters.get() : nullptr;
}

// --- Start -------------------------------------------------------------------------------------------

void GameManager::StartGame() {
    if (m_gameStarted) {
        Log::Warning("GAME MANAGER: StartGame called again; the game has already started");
        return;
    }
    // Set before any waiting starts, so a second call made while the ads are still loading is
    // refused as well.
    m_gameStarted = true;
    // One start time is handed to the coroutine, so the time-out limits all its waits together and
    // not each one separately.
    double startTime = Time::RealtimeSinceStartup();
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->CanShowAppOpen()) StartCoroutine(WaitAppOpenAndStart(startTime));
    else StartCoroutine(WaitLoadAdsAndStart(startTime));
}

// True once more than the configured seconds have passed: with a time-out of 1 and a start at 2.0,
// it is false at 2.9 and true at 3.1. Without game settings the limit is 0, so waiting ends as
// soon as the clock moves.
bool GameManager::StartWaitTimedOut(double startTime) const {
    GameSettings* gs = GameSettings::Instance();
    double timeout = gs ? gs->Loader.StartWaitTimeout : 0.0;
    return Time::RealtimeSinceStartup() - startTime > timeout;
}

// Waits in two stages, first for the app-open provider to initialise and then for its ad to load,
// and starts the level whatever the outcome. The loading screen is up throughout and is hidden
// only after LoadLevel has been called.
Task GameManager::WaitAppOpenAndStart(double startTime) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoadLevelLooped();
    Log::Info("AppOpen: Wait And Start");
    // Looks the provider up anew each time, since the ads manager may have changed or gone while
    // the coroutine was suspended. A null provider ends the waits.
    auto provider = [] {
        AdsManager* ads = AdsManager::Instance();
        return ads ? ads->AppOpen() : nullptr;
    };
    // Bounded too: a provider that never initialises must not keep the game from its first level.
    while (provider() && !provider()->IsInitialized) {
        if (StartWaitTimedOut(startTime)) {
            Log::Warning("AppOpen: provider not initialised in time, starting without it");
            break;
        }
        co_await WaitForEndOfFrame();
    }
    Log::Info("AppOpen: Is Initialized");
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->IsAppOpenEnabled()) {
        Log::Info("AppOpen: Disabled");
    } else {
        Log::Info("AppOpen: Enabled");
        AppOpenAdsProvider* p = provider();
        if (p && p->IsAdsReady && !p->IsAdsLoading) {
            Log::Info("AppOpen: IsREady ");
        } else {
            Log::Info("AppOpen: IsLoading ");
            // Uses what is left of the same time limit: if the first stage ran into the time-out,
            // this loop does not wait at all.
            while (provider() && provider()->IsAdsLoading && !provider()->IsAdsReady &&
                   !StartWaitTimedOut(startTime))
                co_await WaitForEndOfFrame();
            Log::Info("AppOpen: IsReady ");
        }
    }
    Log::Info("AppOpen: SetupStartMenu");
    LoadLevel();
    if (UIManager* ui = UIManager::Instance()) ui->HideLoadLevel();
    // Fetched again because frames may have passed and a level load was started since the last
    // look.
    ads = AdsManager::Instance();
    if (ads && ads->IsAppOpenEnabled()) {
        Log::Info("AppOpen: Call Show ");
        ads->ShowAppOpen();
    }
}

// Used when no app-open ad can be shown: waits while a banner is loading, up to the time-out. The
// test comes before the first wait, so with no ads manager or no banner loading the level starts
// without waiting a frame.
Task GameManager::WaitLoadAdsAndStart(double startTime) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoadLevelLooped();
    while (true) {
        AdsManager* ads = AdsManager::Instance();
        if (!ads || !ads->IsBannerLoading() || StartWaitTimedOut(startTime)) break;
        co_await WaitForEndOfFrame();
    }
    LoadLevel();
    if (UIManager* ui = UIManager::Instance()) ui->HideLoadLevel();
}


// --- Queries -----------------------------------------------------------------------------------------

bool GameManager::IsLastLevel() const { return !LevelController || LevelController->IsLastLevel(); }

// Not a plain query: a true RestartLevelWithNoAds is used up by the call that it refuses, so
// asking twice can give false and then true. The level test comes first and leaves the flag set.
// With AD_INTER_LEVEL at 3, levels below 3 are refused and 3 is allowed.
bool GameManager::IsCanShowAds() {
    int current = UserProgress().LevelCurrent();
    GameSettings* gs = GameSettings::Instance();
    if (gs && current < gs->AD_INTER_LEVEL) {
        Log::Info(MDebug::Format("GAME MANAGER: ADS: Can't show by Level! current:{0}", {std::to_string(current)}));
        return false;
    }
    if (RestartLevelWithNoAds) {
        RestartLevelWithNoAds = false;
        Log::Info("GAME MANAGER: ADS: Can't show by restart level!");
        return false;
    }
    return true;
}

bool GameManager::IsCanShowButtonNoAds() { return UserProgress().LevelCurrent() > 1; }

// Having exactly the price is enough. Without game settings the answer is false.
bool GameManager::IsCanPlayNextLevelForMoney() {
    GameSettings* gs = GameSettings::Instance();
    return gs && UserProgress().Money() >= gs->MoneyToContinueLevel;
}

// A preference that was never stored counts as 1, so the answer is true until something writes
// another value.
bool GameManager::IsTestAppopen() const { return Preferences::GetInt(Constants::KEY_PREFS_APPOPEN, 1) == 1; }

// Builds the fixed part once and adds the suffixes at each call, because the A/B group may be
// created later. Version 1.0.0 with build 42 gives "ver.1.0.0.42", a development build adds "d",
// and the group name follows if there is one. If the build resource is missing, build 0 is used,
// and the error is logged once because the result is kept.
std::string GameManager::Version() {
    if (m_version.empty()) {
        std::string build = "0";
        if (auto text = Resources::Load<TextAsset>(Constants::ASSET_TEXT_VERSION)) build = Trimmed(text->text);
        else Log::Error("GAME MANAGER: the build-number resource \"version\" is missing");
        m_version = "ver." + Application::Version() + "." + build;
    }
    std::string v = m_version;
    if (Application::IsDevelopmentBuild()) v += "d";
    if (ABTest) v += ABTesting::GroupName(ABTest->ABGroup());
    return v;
}

// --- Small operations --------------------------------------------------------------------------------

void GameManager::SetUserConsent(tp::UserProgress::eConsentStatus status) {
    // Stored before the state changes, so that handlers of StartMenu already see the new consent.
    UserProgress().SetUserConsentStatus(status);
    SetupStartMenu();
}

void GameManager::SetupStartMenu() {
    MDebug::Log();
    SetState(eGameState::StartMenu);
}

void GameManager::WaitAndDo(float duration, std::function<void()> callback) {
    StartCoroutine(WaitAndDoSequence(duration, std::move(callback)));
}

// The callback is taken by value, so it lives in the coroutine while it is suspended; a reference
// could outlive the caller's object. Whatever the callback itself points to must still exist after
// the delay. An empty callback is allowed and does nothing.
Task GameManager::WaitAndDoSequence(float duration, std::function<void()> callback) {
    co_await WaitForSeconds(duration);
    if (callback) callback();
}

void GameManager::ResetUserMoney() { UserProgress().SetMoney(0); }

void GameManager::SendABTest() {
    bool newUser = UserProgress().NewestUser();
    Log::Info(std::string("GAME MANAGER: ABTest init! new user: ") + (newUser ? "True" : "False"));
    // From here on Version() adds the group name to its text. A further call replaces the object
    // with a new one.
    ABTest = std::make_shared<ABTesting>();
    ABTest->CreateGroup();
    if (newUser) UserProgress().SetNewestUser(true);
}

}  // namespace tp
