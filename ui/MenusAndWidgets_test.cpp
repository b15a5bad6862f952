// The main menu and level list (chapter tiles, button states, starting a level), the rate-me and
// feedback dialogs, the options column, screen fitting with a notch and a banner, the background
// fit, the multi-tap watcher, the tickets counter and the bonus-wait panel, over the shipped interface.
#include <gtest/gtest.h>

#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventoryManager.h"
#include "core/levels/ChapterListSettings.h"
#include "platform/Application.h"
#include "platform/Layers.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScreenPosition.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "ui/TutorHands.h"
#include "ui/UIDialogs.h"
#include "ui/UIManager.h"
#include "ui/UIPanelCompleteLevel.h"
#include "ui/UIPanelLevel.h"
#include "ui/UIPanelMoneyCounter.h"
#include "ui/UIPanelMainMenu.h"
#include "ui/UIPanelOptions.h"
#include "ui/UIPanelTickets.h"
#include "ui/UIQuizButton.h"
#include "ui/UIScreenFitting.h"
#include "ui/UIWaitPanels.h"
#include "ui/UIWidgets.h"

namespace tp {
namespace {

using LS = UserProgress::eLevelState;
using State = GameManager::eGameState;

// Builds the shipped interface anew for each test that uses it. The tests drive panels by direct
// calls and let time pass through ui.Frames and ui.Seconds, so animations and waits advance only
// when a test asks.
class ShippedInterface : public ::testing::Test {
protected:
    // The asserts are fatal, and googletest skips the test body after a fatal failure in SetUp.
    // That is why the tests use root and manager without checking them again.
    void SetUp() override {
        root = ui.BuildShippedInterface();
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<UIManager>();
        ASSERT_NE(manager, nullptr);
        ui.Frames(1);
    }
    // Returns the first match below root, or null. The argument true takes in inactive objects
    // too, which dialogs and panels need because they may be hidden when a test looks for them.
    // Callers assert the result before use.
    template <class T>
    T* Find() const {
        return root->GetComponentInChildren<T>(true);
    }
    /// A chapter of `levels` levels numbered from `first`.
    static ChapterListSettings::Chapter MakeChapter(int levels, int first = 0) {
        // Number stays 0 whatever first is, and the names count from 0 on their own:
        // MakeChapter(3, 10) gives levels 10, 11 and 12 named level0, level1 and level2.
        ChapterListSettings::Chapter ch;
        ch.Number = 0;
        for (int i = 0; i < levels; ++i) {
            ChapterListSettings::ChapterLevel l;
            l.Number = first + i;
            l.Name = "level" + std::to_string(i);
            ch.Levels.push_back(l);
        }
        return ch;
    }
    // Holds the world in which root and manager live. Those two are plain pointers into it and own
    // nothing.
    test::UiWorld ui;
    GameObject* root = nullptr;
    UIManager* manager = nullptr;
};

// --- Level list -----------------------------------------------------------------------------------

TEST_F(ShippedInterface, ChapterTilesUseOneRowUpToFourLevelsAndTwoRowsFromFive) {
    auto tmpl = Resources::Load<Template>("templates/ui_chapter_item");
    ASSERT_TRUE(tmpl);
    struct Case {
        int levels;
        bool secondRow;
        float height;
        int inFirstRow;
    };
    // The pairs 4 and 5 sit on either side of the change of layout. With 4 levels the first row
    // holds them all; with 5 it drops to 3 and the other 2 go to the second row; with 9 the split
    // is 3 and 6.
    const Case cases[] = {{1, false, 450, 1}, {4, false, 450, 4}, {5, true, 750, 3}, {9, true, 750, 3}};
    for (const Case& c : cases) {
        // Puts the level count into each failure message of this pass, since the same checks run
        // for four tiles.
        SCOPED_TRACE(c.levels);
        GameObject* go = ui.GetWorld().Instantiate(*tmpl);
        auto* item = go->GetComponent<UIChapterItem>();
        std::vector<std::pair<StageType, int>> clicks;
        item->Setup(MakeChapter(c.levels, 10), [&](StageType t, int n) { clicks.emplace_back(t, n); });
        EXPECT_EQ(item->groupButtonsTwo->ActiveSelf(), c.secondRow);
        EXPECT_FLOAT_EQ(go->GetComponent<ui::LayoutElement>()->PreferredHeight(), c.height);
        ASSERT_EQ(item->Buttons().size(), static_cast<size_t>(c.levels));
        int first = 0;
        for (size_t i = 0; i < item->Buttons().size(); ++i) {
            UILevelButtonBase* b = item->Buttons()[i].Get();
            EXPECT_EQ(dynamic_cast<UIStoryButton*>(b), nullptr) << "a first-row story slot never holds a level";
            EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
            EXPECT_EQ(b->LevelNumber, 10 + static_cast<int>(i));
            // The label is one more than the stored number: for i = 0 LevelNumber is 10 and the
            // text is "11".
            EXPECT_EQ(b->GetComponent<UILevelButton>()->txtLevel->GetText(), std::to_string(11 + i)) << "numbers from 1";
            // Compares the direct parent, so a button nested deeper under the first row would not
            // be counted.
            if (b->GetTransform()->Parent() == item->groupButtonsOne->GetTransform()) ++first;
        }
        EXPECT_EQ(first, c.inFirstRow);
        int shown = 0;
        // Walks the tile's whole hierarchy rather than Buttons(), to catch a spare button left on.
        // ActiveInHierarchy also counts a button as off when its own flag is on but the row above
        // it is hidden.
        for (UILevelButtonBase* b : go->GetComponentsInChildren<UILevelButtonBase>(true))
            shown += b->GetGameObject()->ActiveInHierarchy();
        EXPECT_EQ(shown, c.levels) << "the other buttons are off";
        ui.GetWorld().Destroy(go);
    }
}

TEST_F(ShippedInterface, TheLevelListShowsEveryChapterAndStartsOnlyWhatIsOpen) {
    UIPanelLevelList* list = manager->LevelList();
    ASSERT_NE(list, nullptr);
    list->InitView();
    ChapterListSettings* chapters = ui.gm->ChapterSettings();
    // The tile search below uses one index for both lists, so they must have the same length.
    ASSERT_EQ(list->activeChapterItems.size(), chapters->Chapters.size());
    // The first chapter with two levels or more.
    UIChapterItem* tile = nullptr;
    // Buttons 0, 1 and 2 are used below, hence at least three levels. The !tile condition stops at
    // the first chapter that fits.
    for (size_t i = 0; i < chapters->Chapters.size() && !tile; ++i)
        if (chapters->Chapters[i].Levels.size() >= 3) tile = list->activeChapterItems[i].Get();
    ASSERT_NE(tile, nullptr);
    const int first = tile->Buttons()[0]->LevelNumber;
    // Brings progress up to the chosen chapter. With first = 5, levels 0 to 4 become passed; with
    // first = 0 the loop does nothing.
    for (int i = 0; i < first; ++i) ui.Progress().SetLevelPassed(i);
    ui.Progress().SetLevelState(first, LS::Opened);
    ui.Progress().SetLevelState(first + 1, LS::Opened);  // open in the middle of its chapter
    ui.Progress().SetLevelState(first + 2, LS::Passed);
    // Shown only after the states are set, so that the buttons pick them up. The tile pointer was
    // taken before this call and is read after it, so the test also relies on Show keeping the
    // tiles it already has.
    list->Show(true);
    // Reads what the button shows, not what progress stores. The two differ for button 1: progress
    // holds Opened while the button reports Locked.
    auto state = [&](int i) { return tile->Buttons()[static_cast<size_t>(i)]->State(); };
    EXPECT_EQ(state(0), LS::Opened);
    EXPECT_EQ(state(1), LS::Locked) << "an opened level that is not its chapter's first shows locked";
    EXPECT_EQ(state(2), LS::Passed);
    auto* lock = tile->Buttons()[1]->GetComponent<UILevelButton>()->imgLock.Get();
    EXPECT_TRUE(lock->GetGameObject()->ActiveSelf());

    // The locked button has to be clicked before the passed one, because once a level is loading
    // the state could no longer tell whether this click had started it.
    tile->Buttons()[1]->OnClickButton();
    EXPECT_NE(ui.gm->State(), State::LevelLoading) << "a locked level does not start";
    // Any amount other than zero would do; it makes the check for 0 after the start meaningful.
    ui.Progress().SetMoney(777);
    tile->Buttons()[2]->OnClickButton();
    EXPECT_EQ(ui.gm->State(), State::LevelLoading) << "a passed level starts again";
    EXPECT_EQ(ui.Progress().LevelCurrent(), first + 2);
    EXPECT_EQ(ui.Progress().Money(), 0) << "the coins count again from the list";
}

TEST_F(ShippedInterface, RebuildingWithFewerChaptersDropsTheSurplusTilesFromTheEnd) {
    UIPanelLevelList* list = manager->LevelList();
    list->InitView();
    ChapterListSettings* chapters = ui.gm->ChapterSettings();
    const size_t all = chapters->Chapters.size();
    // With a single chapter the cut to one below would remove nothing and the test would prove
    // nothing.
    ASSERT_GE(all, 2u);
    UIChapterItem* firstTile = list->activeChapterItems[0].Get();
    // A full copy of the chapters, not a reference, so it survives the resize and can be put back.
    auto saved = chapters->Chapters;
    chapters->Chapters.resize(1);
    // The list is rebuilt by its listener on this event, inside the call: the size is checked on
    // the next line with no frame in between.
    ui.Progress().OnResetProgressEvent.Invoke();
    EXPECT_EQ(list->activeChapterItems.size(), 1u);
    // Compares addresses, so a first tile that was destroyed and made again with the same content
    // would fail.
    EXPECT_EQ(list->activeChapterItems[0].Get(), firstTile) << "the first tile is kept";
    chapters->Chapters = saved;
    // The list must also grow again from one tile to the full number after it has shrunk.
    list->InitView();
    EXPECT_EQ(list->activeChapterItems.size(), all);
}

TEST_F(ShippedInterface, TheMainMenuNamesLevelOneUntilMoreIsOpen) {
    UIPanelMainMenu* menu = manager->MainMenu();
    ASSERT_NE(menu, nullptr);
    ui.Progress().GetLevelState(0);
    menu->Show();
    EXPECT_EQ(menu->LevelMax(), 0);
    ui.Progress().SetLevelState(0, LS::Locked);
    menu->Show();
    EXPECT_EQ(menu->LevelMax(), 0) << "even with the first level locked";
    // Levels are stored from 0 and shown from 1, so LevelMax 0 reads as 1. Searching for the digit
    // leaves the wording around it free.
    EXPECT_NE(menu->txtLevel->GetText().find('1'), std::string::npos);
}

// --- Dialogs --------------------------------------------------------------------------------------

TEST_F(ShippedInterface, TheRateMeCallbackRunsOnceOnEveryPath) {
    auto* rate = Find<UIDialogRateMe>();
    auto* feedback = Find<UIDialogRateMeFeedback>();
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(feedback, nullptr);
    ui.Settings().Publish = std::make_shared<PublishSettings>();  // no store link
    int calls = 0;
    // One counter serves the three rounds and is not reset, so the expected totals are 1, 2 and 3.
    // A callback run twice in one round would upset the later totals as well.
    auto cb = [&] { ++calls; };

    // Rating before a star does nothing; three stars go through the feedback, whose OK calls back.
    rate->Show(cb);
    ui.Frames(1);  // the show clip brings the dialog in
    EXPECT_FALSE(rate->btnClose->IsInteractable()) << "the close button waits 3 s";
    rate->OnClickRateUs();
    EXPECT_TRUE(rate->btnRateUs->IsInteractable()) << "nothing chosen yet";
    rate->OnClickStar(3);
    rate->OnClickRateUs();
    EXPECT_FALSE(rate->btnRateUs->IsInteractable());
    EXPECT_EQ(calls, 0) << "the rate-me dialog hands the callback on";
    // The rate-me dialog has already passed its callback to the feedback. Neither back nor close
    // may run it here, or the OK below would make it the second call.
    rate->OnBackButtonPressed();
    rate->OnClickClose();
    EXPECT_EQ(calls, 0) << "and never calls it itself";
    feedback->OnClickOk();
    // The second OK checks that the callback is dropped once it has run.
    feedback->OnClickOk();
    EXPECT_EQ(calls, 1);

    // Opened again: no star is chosen; five stars without a store link still call back once.
    rate->Show(cb);
    ui.Frames(1);
    EXPECT_EQ(rate->Stars(), 0);
    // The stars were cleared by the new Show, so this press does nothing and the total stays at 1.
    rate->OnClickRateUs();
    EXPECT_EQ(calls, 1);
    rate->OnClickStar(5);
    rate->OnClickRateUs();
    // Rating with five stars has already called back, so closing afterwards must add nothing: the
    // total goes from 1 to 2, not 3.
    rate->OnClickClose();
    EXPECT_EQ(calls, 2);

    // Closing after the 3 s.
    rate->Show(cb);
    // Covers the 3 s wait of the close button with some time to spare for the show clip.
    ui.Seconds(3.7);
    EXPECT_TRUE(rate->btnClose->IsInteractable());
    // Goes through the button's own event instead of calling OnClickClose, so the link between
    // button and dialog is tested too. The back press after it must not call again.
    rate->btnClose->onClick.Invoke();
    rate->OnBackButtonPressed();
    EXPECT_EQ(calls, 3);
}

TEST_F(ShippedInterface, TheNoInternetRetryClosesWhenTheNetworkComesBack) {
    auto* dlg = Find<UIDialogNoInternet>();
    ASSERT_NE(dlg, nullptr);
    Application::Facts().reachability = NetworkReachability::NotReachable;
    int closed = 0;
    dlg->Show([&] { ++closed; });
    dlg->OnClickTryAgain();
    // Still inside the 3 s retry, so the dialog is waiting for the network and has not given up.
    ui.Seconds(1.0);
    EXPECT_EQ(closed, 0);
    Application::Facts().reachability = NetworkReachability::ViaLocalArea;
    // A tenth of a second is enough, so the retry has to look at the network repeatedly while it
    // waits and not just at its end.
    ui.Seconds(0.1);
    EXPECT_EQ(closed, 1);
    // A retry that never finds the network gives the buttons back after 3 s.
    Application::Facts().reachability = NetworkReachability::NotReachable;
    dlg->Show([&] { ++closed; });
    dlg->OnClickTryAgain();
    ui.Seconds(3.2);
    EXPECT_TRUE(dlg->btnTryAgain->IsInteractable());
    // Running out of time is not closing: the count stays at 1 from the first part, and the dialog
    // remains for another try.
    EXPECT_EQ(closed, 1);
    Application::Facts().reachability = NetworkReachability::ViaLocalArea;
}

// --- Options --------------------------------------------------------------------------------------

TEST_F(ShippedInterface, TheOptionsColumnUnfoldsWithoutRateMeWhenItIsOffAndKeepsOneIdSequence) {
    auto* opt = Find<UIPanelOptions>();
    ASSERT_NE(opt, nullptr);
    // The expected column depends on this setting, so the test stops here if rate-me is on.
    ASSERT_FALSE(manager->RateUsDialogEnabled());
    opt->GetGameObject()->SetActive(true);
    manager->ShowMainMenu();
    ui.Frames(1);
    EXPECT_FALSE(opt->IsShown());
    std::vector<bool> events;
    opt->OnChangePanelStateEvent.Add([&](bool v) { events.push_back(v); });
    // ShowButtons is a toggle: the first call of a round unfolds the column and the second folds
    // it. Three rounds give six events, true and false in turn. The half second after each call
    // gives the movement time to run before the next one.
    for (int round = 0; round < 3; ++round) {
        opt->ShowButtons();
        // Checked before any frame runs, so the updater must start and stop within the ShowButtons
        // call itself.
        EXPECT_TRUE(opt->ProfileUpdaterRunning());
        ui.Seconds(0.5);
        opt->ShowButtons();
        EXPECT_FALSE(opt->ProfileUpdaterRunning());
        ui.Seconds(0.5);
    }
    EXPECT_EQ(events, (std::vector<bool>{true, false, true, false, true, false}));
    opt->ShowButtons();
    ui.Seconds(0.6);
    EXPECT_FALSE(opt->btnRateme->GetGameObject()->ActiveSelf()) << "rate-me is off remotely";
    EXPECT_TRUE(opt->btnSound->GetGameObject()->ActiveSelf());
    // Without vibration (this device) and rate-me, two items: the plate is three rows high.
    EXPECT_FLOAT_EQ(opt->trImageBG->SizeDelta().y, 3 * UIPanelOptions::kBgSize);
}

// --- Screen fitting -------------------------------------------------------------------------------

TEST(ScreenFitting, ANotchHalvesTheTopInsetAndABannerLiftsThePanel) {
    test::UiWorld ui;
    // A copy of the facts, written back at the end because other tests read the same ones.
    PlatformFacts saved = Application::Facts();
    Application::Facts().screenWidth = 1080;
    Application::Facts().screenHeight = 1920;
    Application::Facts().safeArea = Rect(0, 0, 1080, 1820);  // a notch of 100 px at the top
    GameObject* root = ui.Build(R"({ "name": "Canvas", "rect": {"sizeDelta": [1080, 1920]},
        "components": [ { "type": "Canvas" }, { "type": "UICanvasSafeArea" } ],
        "children": [ { "name": "Top", "rect": {}, "components": [ { "type": "UINotchPanel" } ] },
                      { "name": "Bottom", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                        "components": [ { "type": "UIBannerSafeAreaPanel" } ] } ] })");
    ASSERT_NE(root, nullptr);
    ui.Frames(2);
    auto* top = ui.GetWorld().Find("Top")->GetComponent<RectTransform>();
    // Only half of the 100 px notch is used: 1920 - 50 = 1870, given as a share of the screen
    // height because anchors run from 0 to 1.
    EXPECT_FLOAT_EQ(top->AnchorMax().y, 1870.0f / 1920.0f) << "the top edge 50 px below the screen's top";
    EXPECT_FLOAT_EQ(top->AnchorMin().y, 0.0f);
    auto* watcher = root->GetComponent<UICanvasSafeArea>();
    int applied = watcher->AppliedCount();
    ui.Frames(5);
    EXPECT_EQ(watcher->AppliedCount(), applied) << "applied again only when the safe area changes";

    auto* banner = ui.GetWorld().Find("Bottom")->GetComponent<UIBannerSafeAreaPanel>();
    auto* rect = banner->GetGameObject()->GetComponent<RectTransform>();
    ui.ads->BannerPosition = AdsManager::eBannerPosition::Bottom;
    banner->OnBannerShown(true);
    // The first factor is canvas height over screen height, which turns banner pixels into canvas
    // units. Both are 1920 here, so it is 1 and the inset is the banner height plus 5.
    const float inset = 1920.0f / 1920.0f * ui.ads->BannerHeight() + 5.0f;
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, inset);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, 0.0f);
    ui.ads->BannerPosition = AdsManager::eBannerPosition::Top;
    // Moving from bottom to top must clear the old bottom offset as well as set the new one. The
    // top offset is negative because it is measured upwards from the top anchor and the panel
    // shrinks downwards.
    banner->OnBannerShown(true);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, -inset);
    banner->OnBannerShown(false);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, 0.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 0.0f);

    // A panel destroyed with its scene leaves the watcher's list at the next apply.
    ui.GetWorld().Destroy(ui.GetWorld().Find("Top"));
    ui.Frames(1);
    // The watcher applies only when the safe area changes, so without this new value the destroyed
    // panel would stay in its list.
    Application::Facts().safeArea = Rect(0, 0, 1080, 1900);
    ui.Frames(1);
    // Zero although the Bottom object still exists: the banner panel is not among those the
    // watcher counts.
    EXPECT_EQ(watcher->PanelCount(), 0u);
    Application::Facts() = saved;
}

TEST(ScreenFitting, ABackgroundFillsTheCameraView) {
    test::UiWorld ui;
    PlatformFacts saved = Application::Facts();
    Application::Facts().screenWidth = 1080;
    Application::Facts().screenHeight = 1920;
    GameObject* cam = ui.GetWorld().CreateObject("BgCamera");
    cam->SetTag("bg_camera");
    // The orthographic size is half the view height, so the view is 10 units high and 10 * 1080 /
    // 1920 = 5.625 units wide.
    cam->AddComponent<Camera>()->SetOrthographicSize(5.0f);
    GameObject* bg = ui.GetWorld().CreateObject("Background");
    bg->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Placeholder(2000, 1000));  // 20 x 10 units
    auto* fit = bg->AddComponent<UIFitBackground>();
    fit->ResizeSpriteToScreen();
    // Each axis is scaled on its own and the sprite's proportions are not kept: 5.625 / 20 =
    // 0.28125 across and 10 / 10 = 1 upwards.
    EXPECT_FLOAT_EQ(bg->GetTransform()->LocalScale().x, 0.28125f);
    EXPECT_FLOAT_EQ(bg->GetTransform()->LocalScale().y, 1.0f);
    Application::Facts() = saved;
}

TEST_F(ShippedInterface, TheAnswerButtonsRiseClearOfABottomBannerAndComeBackWhenItGoes) {
    auto* level = Find<UIPanelLevel>();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->GetComponent<UIBannerSafeAreaPanel>(), nullptr) << "the answer panel keeps clear of the banner";
    level->Show();
    ui.Frames(1);
    GameObject* answer = level->_qbuttons[0]->GetGameObject();
    // Measures on the screen, not in the panel's own offsets, so the test sees where the button
    // really ends up. A missing position counts as 0.
    auto where = [&] { return ScreenPositionOf(answer).value_or(Vec2{}).y; };
    const float before = where();
    // The position is set before the event, since the panel's response depends on the side the
    // banner is on.
    ui.ads->BannerPosition = AdsManager::eBannerPosition::Bottom;
    ui.ads->OnBannerShownEvent.Invoke(true);  // as the ads manager tells of a banner it shows
    const float canvasHeight = level->GetComponentInParent<Canvas>(true)->GetComponent<RectTransform>()->Size().y;
    // The banner height is in screen pixels and the 5 in canvas units. On a canvas twice as high
    // as the screen, a 100 px banner gives 2 * 100 + 5 = 205 units; turned back into pixels below,
    // that is a rise of 102.5.
    const float inset = canvasHeight / Application::ScreenHeight() * ui.ads->BannerHeight() + 5.0f;
    EXPECT_NEAR(where() - before, inset * Application::ScreenHeight() / canvasHeight, 0.5f) << "up by the banner and 5";
    ui.ads->OnBannerShownEvent.Invoke(false);
    EXPECT_NEAR(where(), before, 0.01f);
}

TEST_F(ShippedInterface, TheLevelListShowsTheSlidingHandThatLetsTouchesThrough) {
    UIPanelLevelList* list = manager->LevelList();
    ASSERT_NE(list, nullptr);
    auto* hand = list->GetGameObject()->GetComponentInChildren<TutorHand>(true);
    ASSERT_NE(hand, nullptr) << "the level list holds the interface hand";
    list->Show(true);
    ui.Frames(2);
    EXPECT_TRUE(hand->GetGameObject()->ActiveInHierarchy());
    SkeletonAnimation* skeleton = hand->skeletonHand.Get();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->CurrentClipName(), "slide") << "it plays its gesture from the first showing";
    EXPECT_TRUE(skeleton->IsCurrentLooping());
    // Inactive graphics are included, so a part of the hand that is switched on later cannot block
    // the list either.
    for (ui::Graphic* g : hand->GetGameObject()->GetComponentsInChildren<ui::Graphic>(true))
        EXPECT_FALSE(g->RaycastTarget()) << g->GetGameObject()->Name() << " would take the list's touches";
}

/// The shipped scissors scene on a screen wider than the reference one: the backdrop behind the craft
/// table is stretched over the whole view of the camera tagged for backgrounds.
TEST(ScreenFitting, TheScissorsBackdropFillsTheBackgroundCameraOnAWideScreen) {
    test::UiWorld ui;
    PlatformFacts saved = Application::Facts();
    Application::Facts().screenWidth = 1536;  // a 3:4 tablet
    Application::Facts().screenHeight = 2048;
    // Loaded before the scene because the test below asks whether the camera sees the backdrop's
    // layer.
    Layers::LoadProjectFile(test::GameDataDir() + "/project.json");
    ASSERT_TRUE(ui.GetWorld().LoadSceneNow("scissors"));
    ui.Frames(1);
    GameObject* camGo = ui.GetWorld().FindWithTag("bg_camera");
    ASSERT_NE(camGo, nullptr);
    Camera* cam = camGo->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    GameObject* backdrop = nullptr;
    for (UIFitBackground* f : ui.GetWorld().FindObjectsOfType<UIFitBackground>(true)) backdrop = f->GetGameObject();
    ASSERT_NE(backdrop, nullptr) << "the scene fits a background to that camera";
    EXPECT_TRUE(cam->SeesLayer(backdrop->Layer())) << "and the camera draws it";
    auto* sprite = backdrop->GetComponent<SpriteRenderer>();
    // The width follows from the screen's proportions: with an orthographic size of 5 the view
    // would be 10 high and 10 * 0.75 = 7.5 wide.
    const float viewH = 2.0f * cam->OrthographicSize(), viewW = viewH * 1536.0f / 2048.0f;
    const Vec2 scale = backdrop->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(sprite->Size().x * scale.x, viewW);
    EXPECT_FLOAT_EQ(sprite->Size().y * scale.y, viewH);
    Application::Facts() = saved;
}

// --- Multi-tap ------------------------------------------------------------------------------------

TEST(MultiTap, TwoQuickTapsRaiseTheEventOnceASlowOneStartsAgain) {
    test::UiWorld ui;
    auto* m = ui.GetWorld().CreateObject("Taps")->AddComponent<MultiTapController>();
    // Otherwise the world could step the controller too, and the times below would no longer be
    // exact.
    m->SetEnabled(false);  // stepped by hand
    const float dt = 1.0f / 60.0f;
    // Passes time without a tap in steps of one frame; 0.2 s takes about 12 steps.
    auto idle = [&](float seconds) {
        for (float t = 0; t < seconds; t += dt) m->Step(false, dt);
    };
    m->Step(true, dt);
    idle(0.2f);
    // The second tap, 0.2 s after the first, completes the pair and raises the event.
    m->Step(true, dt);
    idle(0.1f);
    // If this tap were paired with the second one, 0.1 s earlier, the count would be 2.
    m->Step(true, dt);  // the third starts a new series
    EXPECT_EQ(m->RaisedCount(), 1);
    // Long enough for the series begun by the third tap to lapse, so the next tap counts as a
    // first.
    idle(1.5f);
    m->Step(true, dt);
    idle(1.2f);
    m->Step(true, dt);  // 1.2 s after the first: a new series
    EXPECT_EQ(m->RaisedCount(), 1);
    // The late tap is kept as the first of a new pair and not thrown away, so the count is 1 and
    // not 0.
    EXPECT_EQ(m->TapsCount(), 1);
}

// --- Tickets and the bonus wait -------------------------------------------------------------------

TEST_F(ShippedInterface, TheTicketsCounterFollowsTheTicketItemAlsoWhileHidden) {
    auto* tickets = Find<UIPanelTickets>();
    ASSERT_NE(tickets, nullptr);
    InventoryItemPtr item = ui.gm->Inventory().GetItem(InventoryItemID::SkipTicket);
    ASSERT_TRUE(item);
    tickets->Hide();
    item->Add(3);
    // Compared with the item's own amount and not with 3, so the tickets the player starts with do
    // not matter. No frame runs after Add, so the label must change within that call.
    EXPECT_EQ(tickets->_countLabel->GetText(), std::to_string(item->Amount()));
    item->Add(-1);
    EXPECT_EQ(tickets->_countLabel->GetText(), std::to_string(item->Amount()));
}

/// The level-complete panel's metronome: it swings once the panel has come in; stopped outside the
/// middle it pays nothing, a second tap does nothing, and the next showing swings again.
TEST_F(ShippedInterface, TheCompletePanelsMetronomeStoppedOffCentrePaysNothingAndSwingsAgainNextTime) {
    UIPanelCompleteLevel* panel = manager->CompleteLevel();
    ASSERT_NE(panel, nullptr);
    auto* host = panel->GetComponent<UIMetronomeBonus>();
    ASSERT_NE(host, nullptr);
    MetronomeController* metronome = host->metronome.Get();
    ASSERT_NE(metronome, nullptr);
    SwingHelper* needle = metronome->m_Arrow.Get();
    ASSERT_NE(needle, nullptr);
    ASSERT_GE(needle->m_multipliers.size(), 5u);
    ui.gm->SetupCurrentLevel(4, true);
    // The second visit repeats the same checks on the same objects, to show that a stopped needle,
    // a faded metronome and a spent tap do not carry over.
    for (int visit = 0; visit < 2; ++visit) {
        panel->Show();
        EXPECT_FALSE(metronome->GetGameObject()->ActiveInHierarchy()) << "not before the panel's parts are in";
        ui.Seconds(0.9);
        ASSERT_TRUE(metronome->GetGameObject()->ActiveInHierarchy()) << "visit " << visit;
        EXPECT_EQ(needle->MaxMultiplier, 2);
        // The limit of 120 frames keeps a needle that never leaves the centre from hanging the
        // test; the assert after the loop then fails.
        for (int i = 0; i < 120 && needle->Multiplier != 1; ++i) ui.Frames(1);  // the needle swings out
        ASSERT_EQ(needle->Multiplier, 1);
        PointerEventData tap;
        metronome->OnPointerDown(tap);
        EXPECT_TRUE(needle->IsPaused());
        metronome->OnPointerDown(tap);  // a stopped metronome ignores taps
        // Exact comparison is fine for this float: a factor left at 1 has had no arithmetic done
        // on it.
        EXPECT_EQ(manager->MoneyCounter()->BonusFactor, 1.0f) << "no bonus off the centre";
        EXPECT_FALSE(host->wonLabel->ActiveSelf());
        ui.Seconds(1.1);
        EXPECT_FALSE(metronome->GetGameObject()->ActiveSelf()) << "it fades away";
        panel->Hide();
        ui.Frames(1);
    }
}

TEST_F(ShippedInterface, TheBonusWaitPanelShowsTheRowOfTheLevelAndHidesWithoutOne) {
    auto* wait = Find<UIWaitBonusPanel>();
    ASSERT_NE(wait, nullptr);
    ASSERT_GE(wait->states.size(), 2u);
    const int second = wait->states[1].level;
    // The level is set before Show because the panel picks its row by the current level.
    ui.gm->SetupCurrentLevel(second, true);
    wait->Show();
    EXPECT_EQ(wait->stateFrom, 0);
    EXPECT_EQ(wait->stateTo, 1) << "a later row animates from the one before";
    ui.Seconds(1.1);
    EXPECT_TRUE(wait->container->ActiveSelf());
    // The text has to contain the number of levels still to go: with the bonus on level 10 and
    // this row at level 4 that would be 6.
    const std::string left = std::to_string(ui.Settings().BonusOnLevel - second);
    EXPECT_NE(wait->text->GetText().find(left), std::string::npos) << wait->text->GetText();
    ui.Seconds(3.0);
    EXPECT_FALSE(wait->container->ActiveSelf()) << "it hides 2 s after showing";

    // One past the last row's level, which matches no row as long as the rows are in rising order.
    ui.gm->SetupCurrentLevel(wait->states.back().level + 1, true);
    wait->Show();
    // The same wait after which the container was on in the first part, so finding it off here
    // means that it was not shown, rather than that it has already hidden again.
    ui.Seconds(1.1);
    EXPECT_FALSE(wait->container->ActiveSelf()) << "no row for this level";
}

}  // namespace
}  // namespace tp
