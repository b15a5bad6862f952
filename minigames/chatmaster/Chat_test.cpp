// The chat screen: typing delays, coloured answers, one click per button, win and lose tags, the
// language of the first line, answers beyond the buttons and a player's turn without answers, and
// the removal of sprite tags from button texts.
#include <gtest/gtest.h>

#include "core/Localizator.h"
#include "minigames/chatmaster/ChatMasterSettings.h"
#include "minigames/chatmaster/DialogWidgets.h"
#include "minigames/chatmaster/UIDialogManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/ui/Selectable.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The graph runs from "hi" to "ask" and then to "win" or "lose". "ask" has three answers for a
// screen with two buttons, and the first carries a sprite tag. "extra" marks the truthful and the
// false answer, and the third has no mark. Two languages on the greeting let a test see which one
// was used.
const char* kTalk = R"({ "name": "talk", "start": "hi", "nodes": [
  { "id": "hi", "next": "ask", "lines": [ { "text": { "English": "Hello", "Russian": "Привет" } },
                                          { "text": { "English": "How are you?", "Russian": "Как дела?" } } ] },
  { "id": "ask", "player": true, "lines": [
      { "text": { "English": "Fine <sprite=3>" }, "extra": "true", "next": "win" },
      { "text": { "English": "Go away" }, "extra": "false", "next": "lose" },
      { "text": { "English": "Whatever" }, "next": "lose" } ] },
  { "id": "win", "tag": "WIN", "lines": [ { "text": { "English": "Yay" } } ] },
  { "id": "lose", "tag": "LOSE", "lines": [ { "text": { "English": "Bye" } } ] } ] })";

// The player's node has no answers but has a "next" of its own, which is what lets the
// conversation go on to "win".
const char* kSilent = R"({ "name": "silent", "start": "hi", "nodes": [
  { "id": "hi", "next": "turn", "lines": [ { "text": { "English": "Hello" } } ] },
  { "id": "turn", "player": true, "next": "win", "lines": [] },
  { "id": "win", "tag": "WIN", "lines": [ { "text": { "English": "Bye" } } ] } ] })";

// This one bubble serves both speakers. Its avatar image is left unbound, so setting an icon on it
// changes nothing.
const char* kBubble = R"({ "name": "Bubble", "components": [ { "type": "UIDialogElement", "txtMessage": {"ref": "t"} } ],
  "children": [ { "id": "t", "name": "Text", "rect": {}, "components": [ { "type": "Text" } ] } ] })";

// The two buttons start inactive, as on the real screen, so their parts must be found by lookups
// that include inactive children. There is no title and no button animator, which the chat must
// cope with.
const char* kScreen = R"({ "name": "Chat", "rect": {}, "components": [ { "type": "Canvas" },
    { "type": "UIDialogManager", "avatarPlayerPrefab": "bubble", "avatarNPCPrefab": "bubble", "rootContent": {"ref": "content"},
      "groupButtons": {"ref": "buttons"} } ],
  "children": [ { "id": "content", "name": "Content", "rect": {} },
    { "id": "buttons", "name": "Buttons", "rect": {}, "children": [
      { "name": "btn0", "active": false, "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" }, { "type": "UIDialogChoiceButton" } ],
        "children": [ { "name": "Label", "rect": {}, "components": [ { "type": "Text" } ] } ] },
      { "name": "btn1", "active": false, "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" }, { "type": "UIDialogChoiceButton" } ],
        "children": [ { "name": "Label", "rect": {}, "components": [ { "type": "Text" } ] } ] } ] } ] })";

class Chat : public ::testing::Test {
protected:
    // The files are written, the data directory switched and the cache cleared before the screen
    // is built, so that "bubble" and the conversations come from the temporary directory and not
    // from an earlier test's cache.
    void SetUp() override {
        m_oldData = Resources::DataDir();
        data.Write("resources/dialogues/talk.json", kTalk);
        data.Write("resources/dialogues/silent.json", kSilent);
        data.Write("resources/bubble.json", kBubble);
        Resources::SetDataDir(data.Path());
        Resources::ClearCache();
        Localizator::SetCurrentLanguage("English");
        auto tmpl = Template::FromText(kScreen, "chat");
        screen = world.Instantiate(*tmpl)->GetComponent<UIDialogManager>();
        // Each report is added to the list, so a result sent twice shows up as a size of 2.
        screen->OnCompleteDialogEvent.Add([this](bool won) { results.push_back(won); });
    }
    // Language, data directory and cache are shared by all tests in the process. Without this
    // reset a later test would look for its data in the temporary directory.
    void TearDown() override {
        Localizator::SetCurrentLanguage("English");
        Resources::SetDataDir(m_oldData);
        Resources::ClearCache();
    }
    // The chat gets the address of the level, so the level is a member of the fixture and outlives
    // the conversation. The hand is switched on in each case, so a test can tell whether colouring
    // decides about it.
    void Start(const char* name, bool colored) {
        level.DialogFileName = name;
        level.ColoredButtons = colored;
        level.TutorialHand = true;
        screen->StartDialog(&level);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        // A bubble that has gone is listed as "?", so it still counts and can't hide behind a
        // shorter list.
        for (auto& e : screen->Elements()) out.push_back(e ? e->Message() : "?");
        return out;
    }
    UIDialogChoiceButton* Button(int i) { return screen->Buttons()[static_cast<size_t>(i)].Get(); }
    void Click(int i) { Button(i)->GetComponentInChildren<ui::Button>(true)->Press(); }
    /// Runs until the player's buttons show.
    void UntilAnswers() {
        // 600 steps of 1/60 s make a limit of 10 s, well past the typing of the greeting. The
        // check after the loop tells buttons that appeared from a limit that ran out.
        for (int i = 0; i < 600 && !Button(0)->GetGameObject()->ActiveSelf(); ++i) world.Step(1.0 / 60.0);
        ASSERT_TRUE(Button(0)->GetGameObject()->ActiveSelf());
    }

    test::TempDir data;
    World world;
    // The component belongs to the world above; this is a plain pointer into it.
    UIDialogManager* screen = nullptr;
    ChatMasterSettings::ChatMasterLevel level;
    std::vector<bool> results;
    LogCapture log;

private:
    std::string m_oldData;
};

TEST_F(Chat, TheFirstLineComesAtOnceAndEveryLaterOneAfterTwoSecondsOfTyping) {
    Start("talk", false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Hello"});
    // The two waits bracket the delay: one message still at 1.9 s, two by 2.1 s.
    test::StepSeconds(world, 1.9);
    EXPECT_EQ(Messages().size(), 1u);
    test::StepSeconds(world, 0.2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Hello", "How are you?"}));
}

TEST_F(Chat, TheLanguageIsSetBeforeTheFirstLineIsShown) {
    // The language changes after SetUp has built the screen, so starting the dialog must pick it
    // up and not rely on what held at construction.
    Localizator::SetCurrentLanguage("Russian");
    Start("talk", false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Привет"});
    EXPECT_EQ(screen->Tree().Language(), "Russian");
}

TEST_F(Chat, ColouredAnswersMarkTruthAndLieOnlyWhenTheLevelAsks) {
    struct Case {
        bool colored;
        std::vector<std::string> texts;
        std::vector<UIDialogChoiceButton::eColorType> colors;
        int highlighted;
    } cases[] = {
        // The marks are the texts of "chat_truth" and "chat_lie" in the language of the run (the key itself
        // when no table is loaded, the table's text after another test loaded it).
        {true, {"Fine  " + Localizator::Get("chat_truth"), "Go away " + Localizator::Get("chat_lie")}, {UIDialogChoiceButton::eColorType::Green, UIDialogChoiceButton::eColorType::Red}, 0},
        {false, {"Fine ", "Go away"}, {UIDialogChoiceButton::eColorType::Normal, UIDialogChoiceButton::eColorType::Normal}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colored);
        Start("talk", c.colored);
        UntilAnswers();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Button(i)->Text(), c.texts[static_cast<size_t>(i)]) << "sprite tags go, the mark is appended";
            EXPECT_EQ(Button(i)->ColorType(), c.colors[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(screen->HighlightedAnswer(), c.highlighted);
        EXPECT_TRUE(log.Contains("offers 3 answers but the screen has 2 buttons")) << "the third answer is left out, said once per turn";
        // Both cases run on the same screen, so the buttons are emptied and the conversation ended
        // before the next start.
        screen->ClearButtons();
        screen->Tree().End();
    }
}

TEST_F(Chat, AButtonAnswersOneClickAndTheEndingTagDecidesTheResult) {
    struct Case {
        int answer;
        bool won;
        const char* last;
    } cases[] = {{0, true, "Yay"}, {1, false, "Bye"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        results.clear();
        Start("talk", true);
        UntilAnswers();
        Click(c.answer);
        // The second click comes at once, with no step between, so it reaches the button before
        // the conversation has moved on.
        Click(c.answer);
        size_t shown = Messages().size();
        // The player's own line appears without a typing delay, so it is already the last message.
        EXPECT_EQ(Messages()[shown - 1], c.answer == 0 ? "Fine <sprite=3>" : "Go away") << "the outgoing bubble keeps the tags";
        // The reply is typed for two seconds and the report follows two seconds later. The first
        // 2.1 s reach the reply and not the report; at 4.2 s both are done.
        test::StepSeconds(world, 2.1);
        EXPECT_EQ(Messages().back(), c.last);
        EXPECT_TRUE(results.empty()) << "two seconds pass between the end and the report";
        test::StepSeconds(world, 2.1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.won);
        std::vector<std::string> all = Messages();
        EXPECT_EQ(std::count(all.begin(), all.end(), c.answer == 0 ? "Fine <sprite=3>" : "Go away"), 1)
            << "a second click answers nothing";
    }
}

TEST_F(Chat, APlayersTurnWithoutAnswersIsLoggedAndTheConversationGoesOn) {
    Start("silent", false);
    // One typed line and the pause before the report take about four seconds, which the two waits
    // of 2.2 s cover.
    test::StepSeconds(world, 2.2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the player's node 'turn' has no answers"));
    test::StepSeconds(world, 2.2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]);
}

// A space before the tag's name is allowed. A sprite tag that is never closed ends at the next
// "<", or at the end of the text, so "<sprite=1 <b>x</b>" keeps the whole bold tag. "<spr" is not
// the full name and stays.
TEST(ChatSpriteTags, ButtonTextsDropSpriteTagsAndKeepEveryOtherTag) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Hi <sprite=1>!", "Hi !"},
        {"<sprite name=\"heart\">love", "love"},
        {"< sprite=2>x", "x"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"a < b", "a < b"},
        {"<sprite=1 <b>x</b>", "<b>x</b>"},
        {"<spr", "<spr"},
        {"end <sprite", "end "},
    };
    for (const Case& c : cases) EXPECT_EQ(UIDialogManager::RemoveSpriteTags(c.in), c.out) << c.in;
}

TEST(ChatSettings, AnIndexOutsideTheListPlaysTheFirstLevel) {
    ChatMasterSettings s;
    s.Levels.resize(1);
    LogCapture log;
    // Comparing addresses shows that the list's own entry is given out, not a copy.
    EXPECT_EQ(s.GetLevel(4), &s.Levels[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Chat SETTINGS: Wrong ID: 4"));
}

}  // namespace
}  // namespace tp
