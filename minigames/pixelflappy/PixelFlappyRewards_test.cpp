// Pixel flappy's rewards: layouts drawn by weight (every row drawable, the last one included), the
// spawn point between two gaps, the coin pool that grows in steps, coins and chests that pay the
// player, and chests whose coins come back to the pool whenever the chest goes; the panel's counter
// and bar, and the revive window.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "minigames/pixelflappy/PixelFlappyFish.h"
#include "minigames/pixelflappy/PixelFlappyPipesSpawner.h"
#include "minigames/pixelflappy/PixelFlappyPresetSettings.h"
#include "minigames/pixelflappy/PixelFlappyReviveWindow.h"
#include "minigames/pixelflappy/PixelFlappyRewardPool.h"
#include "minigames/pixelflappy/PixelFlappyRewardSpawner.h"
#include "minigames/pixelflappy/UIMenuPixelFlappy.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using FlappyPixel::PixelFlappyCoin;
// One frame at 60 frames per second, used where a test needs a single small step instead of a span
// of seconds.
constexpr double kFrame = 1.0 / 60.0;

// Builds a scene from JSON text. A text that fails to parse is reported as a test failure and
// gives null, which the fixtures check before they use the result.
GameObject* Make(World& w, const std::string& json) {
    auto t = Template::FromText(json, "fixture");
    EXPECT_TRUE(t);
    return t ? w.Instantiate(*t) : nullptr;
}

// Builds a preset list with one row per weight. Each row gets its own template, named L0, L1 and
// so on, so a test can tell by pointer which row was drawn. The templates hold no preset
// component, so laying one out makes no coins.
PixelFlappyPresetSettings Rows(std::vector<int> weights) {
    PixelFlappyPresetSettings s;
    for (size_t i = 0; i < weights.size(); ++i) {
        PixelFlappyPresetSettings::PresetProperty p;
        p._value = Template::FromText(R"({"name": "L)" + std::to_string(i) + R"("})", "row" + std::to_string(i));
        p._weight = weights[i];
        s._presetProperties.push_back(p);
    }
    return s;
}

// Checks the mapping from draw to row exactly, then the random draw by its frequency. Draws count
// from 1 to the total weight: with weights 2, 1, 2 the total is 5, draws 1 and 2 give row 0, draw
// 3 gives row 1, and draws 4 and 5 give row 2.
TEST(PixelFlappyPresets, EveryRowCanBeDrawnInProportionToItsWeightTheLastOneIncluded) {
    struct Case {
        std::vector<int> weights;
        std::vector<int> rowForDraw;  // draws 1 .. total
    } cases[] = {
        {{3, 1}, {0, 0, 0, 1}},
        {{1}, {0}},
        {{1, 1, 1}, {0, 1, 2}},
        {{2, 1, 2}, {0, 0, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        PixelFlappyPresetSettings s = Rows(c.weights);
        // The length of the expected list doubles as the expected total, so a table row with a
        // draw too few or too many stops here.
        ASSERT_EQ(s.TotalWeight(), static_cast<int>(c.rowForDraw.size()));
        for (size_t r = 1; r <= c.rowForDraw.size(); ++r)
            EXPECT_EQ(s.RowForDraw(static_cast<int>(r)), c.rowForDraw[r - 1]) << "draw " << r << " of " << c.weights.size() << " rows";
    }

    PixelFlappyPresetSettings s = Rows({3, 1});
    // A fixed seed makes the sample the same on every run.
    Random::InitState(11);
    int last = 0;
    const int draws = 4000;
    // The comparison yields 0 or 1, so the sum counts how often the second row was drawn. For 4000
    // draws at a chance of 0.25 the standard deviation is about 0.007, so the 0.03 allowed below
    // is more than four of them.
    for (int i = 0; i < draws; ++i) last += s.GetRandomPreset() == s._presetProperties[1].Value();
    EXPECT_NEAR(last / double(draws), 0.25, 0.03) << "the last row of weight 1 out of 4 wins a quarter of the draws";
    PixelFlappyPresetSettings one = Rows({1});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(one.GetRandomPreset(), one._presetProperties[0].Value()) << "a single row is always drawn";
    EXPECT_EQ(PixelFlappyPresetSettings{}.GetRandomPreset(), nullptr) << "an empty list gives none";
}

// Goes through a resource file because the correction belongs to reading: the weights 0 and 3 load
// as 1 and 3, which makes the total 4, and the log names the bad value.
TEST(PixelFlappyPresets, AWeightBelowOneIsReadAsOne) {
    test::TempDir dir;
    dir.Write("resources/presets.json", R"({"_presetProperties": [{"_value": "", "_weight": 0}, {"_value": "", "_weight": 3}]})");
    const std::string data = Resources::DataDir();
    Resources::SetDataDir(dir.Path());
    // Clearing the cache after the switch makes the load read the temporary folder. It is cleared
    // again at the end so that later tests do not get this preset from the cache.
    Resources::ClearCache();
    LogCapture log;
    auto s = Resources::Load<PixelFlappyPresetSettings>("presets");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->_presetProperties[0].Weight(), 1);
    EXPECT_EQ(s->TotalWeight(), 4);
    EXPECT_TRUE(log.Contains("_weight 0 is below 1"));
    Resources::SetDataDir(data);
    Resources::ClearCache();
}

// The reward side of a run: the pool (coins of 2, chests of 5 coins), the spawner on a pipe spawner
// with three pipes whose gaps sit at y = 0.5, and a fish to touch things with.
const char* kRewards = R"({"name": "Rewards", "children": [
  {"id": "pool", "name": "Pool", "components": [{"type": "PixelFlappyRewardPool", "_xBorder": -4, "_poolSize": 2, "_poolStep": 3}]},
  {"id": "spawner", "name": "Spawner", "components": [{"type": "PixelFlappyRewardSpawner", "_spawnPoint": {"ref": "point"},
     "_pool": {"ref": "pool"}, "_pipeSpawner": {"ref": "pipes"}}], "children": [{"id": "point", "name": "Point"}]},
  {"id": "pipes", "name": "Pipes", "components": [{"type": "PixelFlappyPipesSpawner", "finish": {"ref": "finish"},
     "rightPosition": {"ref": "right"}, "leftPosition": {"ref": "left"}}],
   "children": [{"id": "right", "name": "Right", "position": [3, 0]}, {"id": "left", "name": "Left", "position": [-3.6, 0]},
                {"id": "finish", "name": "FinishLine", "components": [{"type": "PixelFlappyPipe", "_middlePoint": {"ref": "fm"}}],
                 "children": [{"id": "fm", "name": "Middle"}]}]},
  {"id": "fish", "name": "Fish", "position": [-10, -10], "components": [{"type": "PixelFlappyFish"},
     {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}]}]})";

// The coin is worth 2 and fades in 0.2 s, values that differ from the defaults of 1 and 0.3, so
// the tests also show that the fields are read. The collider reference points at the coin's own
// object, while the sprite is a child that can be scaled apart from it.
const char* kCoin = R"({"id": "coin", "name": "Coin", "components": [
  {"type": "PixelFlappyCoin", "_money": 2, "_hideDuration": 0.2, "_collider": {"ref": "coin"}, "_spriteRenderer": {"ref": "spr"}},
  {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true}],
  "children": [{"id": "spr", "name": "Sprite", "components": [{"type": "SpriteRenderer", "shape": "Circle", "size": [0.2, 0.2]}]}]})";

// An opened chest waits 0.4 s and shrinks for 0.3 s, so it is gone after about 0.7 s. Its coins
// fly for 0.3 s and fade for their own 0.2 s, so they pay after about 0.5 s. There is no sprite
// animation here, which the chest allows.
const char* kChest = R"({"id": "chest", "name": "Chest", "components": [
  {"type": "PixelFlappyCoinChest", "_spriteRenderer": {"ref": "cspr"}, "_collider": {"ref": "chest"}, "_spawnRadius": 0.5,
   "_hideDuration": 0.3, "_hideDelay": 0.4}, {"type": "BoxCollider2D", "size": [0.4, 0.4], "isTrigger": true}],
  "children": [{"id": "cspr", "name": "Sprite", "components": [{"type": "SpriteRenderer", "shape": "Rect", "size": [0.4, 0.4]}]}]})";

// The borders at y = 2 and y = -1 put the middle of the gap at (2 - 1) / 2 = 0.5, the height at
// which the layouts are expected.
const char* kPipe = R"({"name": "Pipe", "components": [{"type": "PixelFlappyPipe", "_upBorder": {"ref": "u"},
    "_downBorder": {"ref": "d"}, "_middlePoint": {"ref": "m"}}],
  "children": [{"id": "u", "name": "U", "position": [0, 2]}, {"id": "d", "name": "D", "position": [0, -1]}, {"id": "m", "name": "M"}]})";

// Gives each test a fresh world with a game manager, a pool, a spawner, pipes and a fish. The fish
// is parked far away at (-10, -10), and tests call the trigger handlers directly with its
// collider, so no touch happens by chance.
class Rewards : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        // Coins pay through the game manager's instance and skip the payment without one, so it
        // has to exist before any coin is collected.
        gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
        GameObject* root = Make(world, kRewards);
        ASSERT_TRUE(root);
        pool = root->GetComponentInChildren<PixelFlappyRewardPool>();
        spawner = root->GetComponentInChildren<PixelFlappyRewardSpawner>();
        pipes = root->GetComponentInChildren<PixelFlappyPipesSpawner>();
        fishCollider = world.Find("Fish")->GetComponent<Collider2D>();
        // The JSON names no templates for the pool or the pipes, so they are set by hand before
        // the first step. The pool needs them to make its two starting coins.
        pool->_prefab = Template::FromText(kCoin, "coin");
        pool->_chestPrefab = Template::FromText(kChest, "chest");
        pipes->pipePrefabs = {Template::FromText(kPipe, "pipe")};
        world.Step(kFrame);
    }
    void TearDown() override { Preferences::DeleteAll(); }
    // Reads the same progress that the coins write to, so a difference between two calls is what
    // was paid in between.
    int64_t Money() { return gm->UserProgress().Money(); }
    /// The rewards now out, made of this layout.
    static std::shared_ptr<Template> Layout(const std::string& json) { return Template::FromText(json, "layout"); }

    /// The coins pay into the player's progress, which the game manager stores: in a folder of the
    /// test's own (never the working directory) for as long as the world lives.
    struct SaveFolder {
        SaveFolder() { Resources::SetPersistentDir(dir.Path()); }
        ~SaveFolder() { Resources::SetPersistentDir(before); }
        test::TempDir dir;
        // A member initializer runs before the constructor body, so this holds the folder in use
        // before the switch. The destructor puts it back while the temporary folder still exists,
        // since members are destroyed after its body.
        std::string before = Resources::PersistentDir();
    } save;
    // Declared after the save folder so that it is destroyed first: members go in reverse order,
    // and whatever the world stores on its way out still lands in the temporary folder.
    World world;
    LogCapture log;
    GameManager* gm = nullptr;
    PixelFlappyRewardPool* pool = nullptr;
    PixelFlappyRewardSpawner* spawner = nullptr;
    PixelFlappyPipesSpawner* pipes = nullptr;
    Collider2D* fishCollider = nullptr;
};

TEST_F(Rewards, EachReleaseLaysOutTheLayoutHalfWayToTheNextReleaseBetweenTheGaps) {
    spawner->_testPreset = Layout(R"({"name": "Row", "components": [{"type": "PixelFlappyCoinsPreset",
        "_points": [{"ref": "a"}, {"ref": "b"}]}], "children": [{"id": "a", "name": "A", "position": [-0.3, 0]},
        {"id": "b", "name": "B", "position": [0.3, 0.1]}]})");
    spawner->Init(nullptr);
    pipes->Setup(1.0f, 1.0f, 3);
    // Set before StartGame because the first layout is already out when that call returns.
    pool->SetSpeed(1.0f);
    pipes->StartGame();
    EXPECT_EQ(spawner->_spawnPoint->Position(), (Vec2{3.0f + 1.0f, 0.5f})) << "d = 2: half-way, level with the gaps";
    ASSERT_EQ(pool->CoinsOut(), 2);
    // At speed 1 the right coin of the first layout goes from x = 4.3 to the border at -4 in 8.3
    // s. The rest of the time is for the layouts released later.
    test::StepSeconds(world, 13.0);
    EXPECT_EQ(pool->CoinsOut(), 0) << "left past the border";
    EXPECT_GE(pool->FreeCount(), 2);
    EXPECT_NEAR(spawner->_spawnPoint->Position().x, 3.0f + 0.5f, 1e-4f)
        << "the last pipe's layout sits half-way to the finish line, and none follows the finish line";
}

// Shows the order of choice: the test layout first, then the level's own rows, then the default.
// The first two Init calls compare pointers, while the test layout is recognised by its single
// coin.
TEST_F(Rewards, ALevelWithoutItsOwnLayoutsUsesTheDefaultAndATestLayoutOverridesBoth) {
    auto own = std::make_shared<PixelFlappyPresetSettings>(Rows({1}));
    auto fallback = std::make_shared<PixelFlappyPresetSettings>(Rows({2}));
    spawner->_defaultPreset = fallback;
    spawner->Init(nullptr);
    EXPECT_EQ(spawner->CurrentPreset(), fallback.get());
    spawner->Init(own);
    EXPECT_EQ(spawner->CurrentPreset(), own.get());
    // Set after Init and still used, so the override has to be looked up when a layout is put out
    // and not when the spawner is set up.
    spawner->_testPreset = Layout(R"({"name": "One", "components": [{"type": "PixelFlappyCoinsPreset", "_points": [{"ref": "p"}]}],
        "children": [{"id": "p", "name": "P"}]})");
    pipes->Setup(1.0f, 1.0f, 3);
    pipes->StartGame();
    EXPECT_EQ(pool->CoinsOut(), 1) << "the level's own rows make no coin; the test layout does";
}

// With a pool size of 2 and a step of 3, the third request finds the pool dry. Five coins then
// exist, three out and two free, and that total must hold through collecting, clearing and a
// repeated return.
TEST_F(Rewards, ACoinPaysAtOnceAndTheDryPoolGrowsInSteps) {
    std::vector<PixelFlappyCoin*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->SpawnCoin());
    EXPECT_EQ(pool->CoinsOut(), 3);
    EXPECT_EQ(pool->FreeCount(), 2) << "two made at start, three more when they ran out";
    PixelFlappyCoin* coin = out[0];
    coin->GetTransform()->SetPosition({0, 0});
    int64_t before = Money();
    // Calling the handler stands in for a real overlap. The 2 must be there right after the call,
    // before any time has passed.
    coin->OnTriggerEnter2D(fishCollider);
    EXPECT_EQ(Money(), before + 2);
    EXPECT_FALSE(coin->IsCollectable());
    // Longer than the coin's 0.2 s fade, so the sequence has completed and returned the coin.
    test::StepSeconds(world, 0.3);
    EXPECT_EQ(pool->CoinsOut(), 2) << "back to the pool after its fade";
    EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());

    pool->StopGame();
    Vec2 at = out[1]->GetTransform()->Position();
    test::StepSeconds(world, 0.5);
    EXPECT_EQ(out[1]->GetTransform()->Position(), at) << "after StopGame coins out stand still";
    pool->Clear();
    EXPECT_EQ(pool->CoinsOut(), 0);
    EXPECT_EQ(pool->FreeCount(), 5);
    // Clear has already taken this coin back. Queuing it again would let the pool hand the same
    // coin out twice.
    pool->Despawn(out[1]);
    EXPECT_EQ(pool->FreeCount(), 5) << "a coin already back is not queued twice";
}

// Follows one chest from the touch to its removal. Money must stay the same at the touch and rise
// by 5 * 2 = 10 only after the flight and the fade.
TEST_F(Rewards, AChestBurstsIntoCoinsThatPayAsTheyFadeAndCannotBePickedUp) {
    spawner->_testPreset = Layout(R"({"name": "ChestLayout", "components": [{"type": "PixelFlappyChestPreset", "_coinsCount": 5}]})");
    spawner->Init(nullptr);
    // At speed 0 the chest never reaches the border, so shrinking is the only way it can leave in
    // this test.
    pool->SetSpeed(0.0f);
    pipes->Setup(1.0f, 1.0f, 3);
    pipes->StartGame();
    ASSERT_EQ(pool->ChestsOut(), 1);
    PixelFlappyCoinChest* chest = world.FindObjectOfType<PixelFlappyCoinChest>();
    int64_t before = Money();
    chest->OnTriggerEnter2D(fishCollider);
    EXPECT_EQ(pool->CoinsOut(), 5);
    for (PixelFlappyCoin* c : chest->GetGameObject()->GetComponentsInChildren<PixelFlappyCoin>())
        EXPECT_FALSE(c->IsCollectable()) << "burst coins are not picked up by the fish";
    EXPECT_EQ(Money(), before);
    // The coins pay about 0.5 s after the opening, so 0.7 s leaves a margin. The further 0.5 s
    // below covers the end of the chest's shrink, due at about 0.7 s.
    test::StepSeconds(world, 0.7);
    EXPECT_EQ(Money(), before + 5 * 2) << "five coins of 2, paid as they faded";
    test::StepSeconds(world, 0.5);
    EXPECT_EQ(pool->ChestsOut(), 0) << "it shrank away";
    EXPECT_EQ(world.FindObjectOfType<PixelFlappyCoinChest>(true), nullptr);
    // The pool starts with 2 coins and grows by 3 to serve the burst, so 5 free means that every
    // coin came home.
    EXPECT_EQ(pool->FreeCount(), 5);
}

// During the burst the coins are children of the chest, so destroying it first would take them
// along. Both ways of removing a chest in mid-burst must give the coins back to the pool
// beforehand.
TEST_F(Rewards, CoinsStillRidingOnAChestComeBackToThePoolWhenTheChestGoes) {
    spawner->_testPreset = Layout(R"({"name": "ChestLayout", "components": [{"type": "PixelFlappyChestPreset", "_coinsCount": 4}]})");
    spawner->Init(nullptr);
    pool->SetSpeed(0.0f);
    pipes->Setup(1.0f, 1.0f, 3);
    struct Case {
        const char* how;
        std::function<void(PixelFlappyCoinChest*)> removeChest;
    } cases[] = {
        {"the run is cleared", [this](PixelFlappyCoinChest*) { pool->Clear(); }},
        {"the chest leaves past the border", [](PixelFlappyCoinChest* c) { c->GetTransform()->SetLocalPosition({-5, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Ends the previous case's run so that the pipes can start over and put out a new chest.
        pipes->Clear();
        pipes->Setup(1.0f, 1.0f, 3);
        pipes->StartGame();
        PixelFlappyCoinChest* chest = world.FindObjectOfType<PixelFlappyCoinChest>();
        ASSERT_TRUE(chest);
        chest->OnTriggerEnter2D(fishCollider);
        // One frame is far shorter than the 0.3 s flight, so the coins have not yet moved from the
        // chest to the pool.
        world.Step(kFrame);
        ASSERT_EQ(pool->CoinsOut(), 4) << "mid-burst: the coins ride on the chest";
        // The coins free now plus the 4 on the chest. In both cases that is 1 + 4 = 5, since the
        // pool grows only in the first.
        const int free = pool->FreeCount() + 4;
        c.removeChest(chest);
        // The border case needs frames to pass: the chest was put at x = -5, beyond the border at
        // -4, and its next Update is what notices.
        test::StepFrames(world, 3);
        EXPECT_EQ(world.FindObjectOfType<PixelFlappyCoinChest>(true), nullptr);
        EXPECT_EQ(pool->CoinsOut(), 0);
        EXPECT_EQ(pool->FreeCount(), free) << "every coin of the burst is free again, none destroyed with the chest";
        // Takes out exactly the free coins, so the pool need not grow and each returned coin is
        // looked at. One destroyed with the chest, or still attached to it, would fail here.
        for (int i = 0; i < free; ++i) {
            PixelFlappyCoin* coin = pool->SpawnCoin();
            ASSERT_TRUE(coin);
            EXPECT_EQ(coin->GetTransform()->Parent(), pool->GetTransform());
        }
        // Puts the coins back so that the next case starts with the same full pool.
        pool->Clear();
    }
}

// --- Panel and revive window ------------------------------------------------------------------------

const char* kMenu = R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "UIMenuPixelFlappy",
    "txtTapToFly": {"ref": "tap"}, "txtTimeToFun": {"ref": "fun"}, "txtPipesPassed": {"ref": "count"}, "tapIcon": {"ref": "btn"},
    "btnTap": {"ref": "btn"}, "imgBlocker": {"ref": "blocker"}, "txtFail": {"ref": "fail"}, "panelDevice": {"ref": "device"},
    "progressBar": {"ref": "bar"}}],
  "children": [
    {"id": "btn", "name": "btnTap", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"id": "tap", "name": "TapToFly", "rect": {}},
    {"id": "fun", "name": "TimeToFun", "rect": {}},
    {"id": "count", "name": "Count", "rect": {}, "components": [{"type": "Text"}]},
    {"id": "blocker", "name": "Blocker", "rect": {}, "components": [{"type": "Image"}]},
    {"id": "fail", "name": "Fail", "rect": {}, "components": [{"type": "Text"}]},
    {"id": "device", "name": "Device", "rect": {}},
    {"id": "bar", "name": "Bar", "rect": {}, "components": [{"type": "UIProgressBarPixelFlappy", "imgFill": {"ref": "fill"}}],
     "children": [{"id": "fill", "name": "Fill", "rect": {}, "components": [{"type": "Image", "imageType": 3}]}]},
    {"name": "Revive", "rect": {}, "components": [{"type": "PixelFlappyReviveWindow", "_window": {"ref": "win"}, "_reviveDuration": 3,
       "_image": {"ref": "dial"}, "_scaledObject": {"ref": "dial"}, "_button": {"ref": "revive"}}],
     "children": [{"id": "win", "name": "Window", "rect": {}, "active": false, "children": [
       {"id": "dial", "name": "Dial", "rect": {}, "components": [{"type": "Image", "imageType": 3, "fillMethod": 4}]},
       {"id": "revive", "name": "btnRevive", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]})";

// Holds the panel and the revive window in one canvas and counts the taps the panel passes on. The
// counter shows whether a press got through, apart from any change on screen.
class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = Make(world, kMenu);
        ASSERT_TRUE(root);
        menu = root->GetComponent<UIMenuPixelFlappy>();
        window = root->GetComponentInChildren<PixelFlappyReviveWindow>();
        // The JSON gives the window no menu reference, so it is linked here, before Init.
        window->_menu = menu;
        window->Init();
        menu->OnTapButtonEvent.Add([this] { ++taps; });
    }
    std::string Count() { return menu->txtPipesPassed->GetText(); }
    // Presses the button directly without going through a raycast, so this tests the panel's own
    // refusal of taps and not the blocking by an image.
    void Tap() { menu->btnTap->Press(); }
    World world;
    LogCapture log;
    UIMenuPixelFlappy* menu = nullptr;
    PixelFlappyReviveWindow* window = nullptr;
    int taps = 0;
};

// Checks the text for a finite and an endless run and the bar at its limit. A count of 0 means
// endless, so a fixed target stands where the number of pipes would be.
TEST_F(Panel, TheCounterShowsPassedOverTheCountAndTheEndlessTargetWithoutOne) {
    menu->Setup(10, 0.1f);
    EXPECT_EQ(Count(), "0/10");
    EXPECT_FALSE(menu->txtPipesPassed->GetGameObject()->ActiveSelf()) << "hidden until the first tap";
    menu->SetPipesPassed(1, 10);
    EXPECT_EQ(Count(), "1/10");
    menu->Setup(0, 0.0f);
    EXPECT_EQ(Count(), "0/274295");
    menu->Setup(1, 0.3f);
    EXPECT_FALSE(menu->progressBar->GetGameObject()->ActiveSelf()) << "a level with one pipe has no bar";
    // Two pipes is the smallest count with a bar. Coming after the one-pipe setup, it also shows
    // that Setup turns a hidden bar back on.
    menu->Setup(2, 0.3f);
    EXPECT_TRUE(menu->progressBar->GetGameObject()->ActiveSelf());
}

// The second Setup argument is the bar's fill per second: at 0.25, two seconds after the first tap
// give 0.5. The time spent waiting before that tap must not count.
TEST_F(Panel, TheBarRunsFromTheFirstTapToTheEndAndAFiniteEndShowsItFull) {
    menu->Setup(5, 0.25f);
    test::StepSeconds(world, 1.0);
    EXPECT_FLOAT_EQ(menu->progressBar->Fill(), 0.0f) << "not before the first tap";
    Tap();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(menu->txtPipesPassed->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(menu->txtTimeToFun->ActiveSelf());
    test::StepSeconds(world, 2.0);
    EXPECT_NEAR(menu->progressBar->Fill(), 0.5f, 0.02f);
    // Had the bar kept running, the next second would bring it to 0.75, so the unchanged 0.5 shows
    // that it stopped.
    menu->PauseGame();
    test::StepSeconds(world, 1.0);
    EXPECT_NEAR(menu->progressBar->Fill(), 0.5f, 0.02f) << "a continuous run's end leaves it where it was";
    Tap();
    EXPECT_EQ(taps, 1) << "no taps pass once the run has ended";
    menu->StopGame();
    EXPECT_FLOAT_EQ(menu->progressBar->Fill(), 1.0f) << "a finite run's end, won or lost, shows it full";
    menu->ShowFail();
    EXPECT_TRUE(menu->txtFail->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(menu->imgBlocker->GetGameObject()->ActiveSelf());
    // The blocker and the fail text are animated in, so their final alpha and scale are checked
    // only after 0.3 s.
    test::StepSeconds(world, 0.3);
    EXPECT_NEAR(menu->imgBlocker->Alpha(), 0.8f, 1e-3f);
    EXPECT_NEAR(menu->txtFail->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
}

// Opens the window twice to cover both endings. The counters run on across the two rounds, so a
// late or doubled callback from the first would show up in the second.
TEST_F(Panel, TheReviveWindowBlocksTapsAndItsButtonClosesItAtOnceOrTheCountdownEndsIt) {
    menu->Setup(0, 0.0f);
    int clicks = 0, timeouts = 0;
    window->Open([&] { ++clicks; }, [&] { ++timeouts; });
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(menu->tapIcon->RaycastTarget()) << "taps while the window is open do not reach the run";
    window->_button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(window->IsOpen()) << "closed at once, before the ad's outcome is known";
    EXPECT_TRUE(menu->tapIcon->RaycastTarget());
    // Longer than the full 3 s offer, so a countdown left running by the button would have fired
    // by now.
    test::StepSeconds(world, 4.0);
    EXPECT_EQ(timeouts, 0) << "a closed window's countdown is over";

    window->Open([&] { ++clicks; }, [&] { ++timeouts; });
    // Half of the 3 s offer, so the dial should stand at 0.5. With the 1.7 s below the total is
    // 3.2 s, just past the end.
    test::StepSeconds(world, 1.5);
    ui::Image* dial = window->_image.Get();
    EXPECT_NEAR(dial->FillAmount(), 0.5f, 0.03f) << "the dial empties over the offer";
    test::StepSeconds(world, 1.7);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_NEAR(dial->GetTransform()->LocalScale().x, 1.0f, 1e-3f) << "the pulse ends at the normal scale";
}

}  // namespace
}  // namespace tp
