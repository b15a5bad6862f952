/*
 * Drives one conversation on a chat screen from the events of a dialogue tree. StartDialog
 * subscribes, loads and begins the tree; OnNodeChanged then offers answer buttons or adds a
 * character line, and CallNext asks the tree to move on, so the two keep handing control to each
 * other. A player's node with answers waits until OnChoice posts the chosen one. The end of the
 * conversation sets m_isWin and starts WaitAndComplete, which cleans up before it reports.
 * m_idxBtnTrue carries the highlighted answer from SetChoices to the tutorial hand.
 */
#include "minigames/chatmaster/UIDialogManager.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Localizator.h"
#include "core/levels/LevelUi.h"
#include "minigames/chatmaster/DialogWidgets.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UserActiveTimer.h"

namespace tp {

TP_REGISTER_COMPONENT(UIDialogManager);

namespace {
void PlaySound(const std::string& name) {
    if (AudioManager* am = AudioManager::Instance()) am->PlaySoundMisc(name);
}
}  // namespace

void UIDialogManager::Fields(FieldReader& f) {
    f("avatarPlayerPrefab", avatarPlayerPrefab);
    f("avatarNPCPrefab", avatarNPCPrefab);
    f("imgAvatar", imgAvatar);
    f("txtNameNPC", txtNameNPC);
    f("rootContent", rootContent);
    f("typeAnimator", typeAnimator);
    f("panelTitle", panelTitle);
    f("groupButtons", groupButtons);
    f("userActiveTimer", userActiveTimer);
    f("groupMiniTitle", groupMiniTitle);
    f("txtMiniTitle", txtMiniTitle);
    // Only the end position is read here; the start position keeps its default of 500 unless code
    // changes it.
    f("m_titleEndPosition", m_titleEndPosition);
}

// Copies the text character by character and skips from a sprite tag's '<' to its '>'. "Hi
// <sprite=3>you" becomes "Hi you", while other tags such as "<b>" stay whole. The match is
// case-sensitive.
std::string UIDialogManager::RemoveSpriteTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool dropping = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '<') {
            // Seven characters hold "sprite" plus one leading blank, so "< sprite" still matches
            // but two blanks do not. A '<' at the very end gives an empty look-ahead and is kept
            // as text.
            std::string look = text.substr(i + 1, 7);
            size_t b = look.find_first_not_of(" \t");
            bool sprite = b != std::string::npos && look.compare(b, 6, "sprite") == 0;
            if (sprite) {
                dropping = true;
            } else {
                out += c;
                // A different tag that opens inside an unclosed sprite tag ends the skipping, so
                // the text from there on survives.
                dropping = false;
            }
            continue;
        }
        if (dropping) {
            if (c == '>') dropping = false;
            continue;
        }
        out += c;
    }
    return out;
}

void UIDialogManager::ShowCanvas() {
    if (Canvas* c = GetComponent<Canvas>()) c->SetEnabled(true);
}

// Hides the drawing only: the conversation, its coroutines and its subscriptions carry on, unlike
// in OnDisable.
void UIDialogManager::HideCanvas() {
    if (Canvas* c = GetComponent<Canvas>()) c->SetEnabled(false);
}

void UIDialogManager::StartDialog(const ChatMasterSettings::ChatMasterLevel* level) {
    maxPlayerChoices.clear();
    // The order found here decides which button shows which answer: entry i gets line i of the
    // player's node.
    if (GameObject* g = groupButtons.Get())
        for (UIDialogChoiceButton* b : g->GetComponentsInChildren<UIDialogChoiceButton>(true)) maxPlayerChoices.emplace_back(b);
    m_currentSettings = level;
    m_isWin = false;
    m_isFirstSentence = true;
    // An empty portrait matters later: ShowNpcLine fills it only while it has no sprite.
    if (ui::Image* a = imgAvatar.Get()) a->SetSprite(nullptr);
    if (ui::Text* n = txtNameNPC.Get()) n->SetText("");
    if (!level) {
        Log::Error("CHAT: Start Dialog without a chat level");
        return;
    }

    if (UITypeAnimator* t = typeAnimator.Get()) t->PlayIdle();
    m_tree.OnNodeChanged.Add(this, &UIDialogManager::OnNodeChanged);
    m_tree.OnConversationLoaded.Add(this, &UIDialogManager::OnConversationLoaded);
    m_tree.OnConversationEnded.Add(this, &UIDialogManager::OnConversationEnded);
    // Remembers that the three handlers are attached, so that Unsubscribe can be called from
    // several places and removes them once.
    m_subscribed = true;
    // Loading reports before anything is said, so the first line is already in the player's language.
    if (m_tree.Load(level->DialogFileName)) {
        m_tree.Begin();
    } else {
        // A conversation that cannot be read must not lock the player out of the rest of the game.
        Log::Error("CHAT: the conversation '" + level->DialogFileName + "' cannot be played; the level counts as won");
        m_isWin = true;
        Unsubscribe();
        // Takes the same delayed route as a normal ending, so listeners get the win after the wait
        // and not from inside StartDialog. The titles and the timer below are still set up;
        // WaitAndComplete stops the timer.
        StartCoroutine(WaitAndComplete());
    }

    // The text keys are built from the conversation's file name: "anna" would give "anna_title"
    // and "anna_NPC_name".
    std::string title = Localizator::Get(level->DialogFileName + "_title");
    if (ui::Text* n = txtNameNPC.Get()) n->SetText(Localizator::Get(level->DialogFileName + "_NPC_name"));
    if (UIDialogPanelTitle* p = panelTitle.Get()) p->ShowTitle(title);
    if (ui::Text* m = txtMiniTitle.Get()) m->SetText(title);
    // The small title waits at its start position until the first answer slides it in.
    if (Transform* g = groupMiniTitle.Get()) g->SetLocalPosition({m_titleStartPosition, 0.0f});

    if (UserActiveTimer* t = userActiveTimer.Get()) {
        t->OnTimeToShowTutorHandEvent.Add(this, &UIDialogManager::OnTimeToShowTutorHand);
        m_timerSubscribed = true;
        t->SetSpan(2.0f);
        t->StartLevel();
    }
    Haptics::Light();
}

void UIDialogManager::OnConversationLoaded(bool ok) {
    if (ok) m_tree.SetLanguage(Localizator::CurrentLanguage());
}

// Chooses how a new node appears: answers for the player, the opening character line at once,
// later ones after the typing pause.
void UIDialogManager::OnNodeChanged(const DialogueNode& node) {
    Log::Info("UPDATE UI!");
    if (node.IsPlayer()) {
        SetChoices(node);
    } else if (m_isFirstSentence) {
        m_isFirstSentence = false;
        ShowNpcLine(node);
    } else {
        // Stops a typing pause still under way, so that two of them cannot both end by posting the
        // current line.
        StopAllCoroutines();
        StartCoroutine(WaitAndTypeNPC());
    }
}

Task UIDialogManager::WaitAndTypeNPC() {
    co_await WaitForEndOfFrame();
    if (UITypeAnimator* t = typeAnimator.Get()) t->PlayTyping();
    co_await WaitForSeconds(kTypingSeconds);
    if (UITypeAnimator* t = typeAnimator.Get()) t->PlayIdle();
    co_await WaitForEndOfFrame();
    // Asks the tree for its node only now, after the waits, so no reference to a node is held
    // across them.
    ShowNpcLine(m_tree.CurrentNode());
}

// Returns null without a template or when the new object has no UIDialogElement. Callers ignore
// the result, so the conversation goes on even if a bubble is missing.
UIDialogElement* UIDialogManager::AddBubble(const std::shared_ptr<Template>& tmpl, const std::string& text,
                                            const std::shared_ptr<Sprite>& sprite) {
    if (!tmpl) {
        Log::Error("CHAT: no bubble template for \"" + text + "\"");
        return nullptr;
    }
    GameObject* go = World::Current()->Instantiate(*tmpl, rootContent.Get());
    UIDialogElement* e = go ? go->GetComponent<UIDialogElement>() : nullptr;
    if (!e) return nullptr;
    e->SetMessage(text);
    e->SetIcon(sprite);
    m_elements.emplace_back(e);
    return e;
}

void UIDialogManager::ShowNpcLine(const DialogueNode& node) {
    PlaySound("chat_message_in");
    AddBubble(avatarNPCPrefab, node.CurrentLine(), node.GetSprite());
    // The first character line that brings a sprite sets the portrait; later lines leave it alone.
    if (ui::Image* a = imgAvatar.Get(); a && !a->GetSprite()) a->SetSprite(node.GetSprite());
    // A character line needs no answer, so the tree moves on at once; the pause the player sees
    // belongs to the next character line.
    CallNext();
}

void UIDialogManager::CallNext() {
    Log::Info("Call Next!");
    m_tree.Next();
    Haptics::Light();
}

void UIDialogManager::SetChoices(const DialogueNode& node) {
    Log::Info("Set Choices!");
    // Hides the buttons of the previous turn first: after three answers, a turn with two would
    // otherwise keep the third on screen.
    ClearButtons();
    m_idxBtnTrue = -1;
    int lines = node.LineCount();
    if (lines == 0) {
        // Nothing to answer with: the player could never move on.
        Log::Error("CHAT: the player's node '" + node.Id() + "' has no answers; the conversation goes on without one");
        CallNext();
        return;
    }
    // Each answer needs its own button: five lines on three buttons show the first three.
    int shown = std::min(lines, static_cast<int>(maxPlayerChoices.size()));
    if (shown < lines)
        Log::Error("CHAT: the player's node '" + node.Id() + "' offers " + std::to_string(lines) + " answers but the screen has " +
                   std::to_string(maxPlayerChoices.size()) + " buttons; the rest are left out");
    if (shown == 0) {
        CallNext();
        return;
    }
    bool colored = m_currentSettings && m_currentSettings->ColoredButtons;
    for (int i = 0; i < shown; ++i) {
        // Only the button's label loses its sprite tags; the bubble in OnChoice is given the line
        // as the tree has it.
        std::string text = RemoveSpriteTags(node.Lines()[static_cast<size_t>(i)]);
        auto color = UIDialogChoiceButton::eColorType::Normal;
        std::string extra = node.ExtraData(i);
        if (colored && !extra.empty()) {
            if (extra == "true") {
                // The index is known only for coloured levels. If several lines are marked "true",
                // the last one shown wins.
                m_idxBtnTrue = i;
                text += " " + Localizator::Get("chat_truth");
                color = UIDialogChoiceButton::eColorType::Green;
            } else if (extra == "false") {
                text += " " + Localizator::Get("chat_lie");
                color = UIDialogChoiceButton::eColorType::Red;
            }
        }
        UIDialogChoiceButton* b = maxPlayerChoices[static_cast<size_t>(i)].Get();
        if (!b) continue;
        // The button's callback keeps a Ref and looks the manager up when pressed, so a press
        // after the manager is gone does nothing.
        Ref<UIDialogManager> self(this);
        b->SetChoice(i, text, [self](int idx) {
            if (UIDialogManager* m = self.Get()) m->OnChoice(idx);
        }, color);
        b->GetGameObject()->SetActive(true);
    }
    // Without the tutorial hand one button is animated: the true answer if it is known, otherwise
    // a random one. With the hand nothing is animated, and an index of -1 means that no hand
    // appears either.
    if (m_currentSettings && !m_currentSettings->TutorialHand) {
        if (m_idxBtnTrue < 0) m_idxBtnTrue = Random::Range(0, shown);
        if (UIDialogChoiceButton* b = maxPlayerChoices[static_cast<size_t>(m_idxBtnTrue)].Get()) b->StartAnimator();
    }
}

void UIDialogManager::OnTimeToShowTutorHand() {
    if (!m_currentSettings || !m_currentSettings->TutorialHand || m_idxBtnTrue < 0) return;
    if (m_idxBtnTrue >= static_cast<int>(maxPlayerChoices.size())) return;
    UIDialogChoiceButton* b = maxPlayerChoices[static_cast<size_t>(m_idxBtnTrue)].Get();
    UserActiveTimer* t = userActiveTimer.Get();
    // m_idxBtnTrue keeps its value after the buttons are hidden, so the active check stops the
    // hand from pointing at a hidden button.
    if (b && t && b->GetGameObject()->ActiveInHierarchy()) t->ShowTutorClick(b->GetTransform()->Position());
}

// Can be called repeatedly: the flag lets the handler be removed once. As only StartDialog
// attaches it, the hand is offered no more after the first answer.
void UIDialogManager::StopTimer() {
    UserActiveTimer* t = userActiveTimer.Get();
    if (!t) return;
    if (m_timerSubscribed) t->OnTimeToShowTutorHandEvent.Remove(this, &UIDialogManager::OnTimeToShowTutorHand);
    m_timerSubscribed = false;
    t->StopTutor();
}

void UIDialogManager::OnChoice(int index) {
    if (UIDialogPanelTitle* p = panelTitle.Get()) p->Hide();
    PlaySound("chat_message_sent");
    LevelUi::SpeedUpMoneyCounter(1000.0f, 1.5f);
    if (Transform* g = groupMiniTitle.Get(); g && g->LocalPosition().x != m_titleEndPosition)
        Tweens::LocalMoveX(g, m_titleEndPosition, 0.3f);
    StopTimer();
    for (auto& b : maxPlayerChoices)
        if (UIDialogChoiceButton* btn = b.Get()) btn->StopAnimator();
    Vec2 from{};
    // The position is read before ClearButtons hides the button; an index out of range leaves the
    // coins starting at zero.
    if (index >= 0 && index < static_cast<int>(maxPlayerChoices.size()))
        if (UIDialogChoiceButton* btn = maxPlayerChoices[static_cast<size_t>(index)].Get()) from = btn->GetTransform()->Position();
    LevelUi::CatchCurrency(5, from, "uiLevelMoney");
    // The line must be selected before CurrentLine is read, or the bubble would not show the
    // chosen answer.
    m_tree.SetLineIndex(index);
    const DialogueNode& node = m_tree.CurrentNode();
    AddBubble(avatarPlayerPrefab, node.CurrentLine(), node.GetSprite());
    // Must come before CallNext: the next node may be the player's again, and clearing afterwards
    // would hide its new buttons.
    ClearButtons();
    CallNext();
}

void UIDialogManager::OnConversationEnded(const DialogueNode& node) {
    ClearButtons();
    // Ends a pending typing pause. It has to run before WaitAndComplete is started, which it would
    // stop as well.
    StopAllCoroutines();
    if (UITypeAnimator* t = typeAnimator.Get()) t->PlayIdle();
    Unsubscribe();
    // The tag must match exactly; an ending tagged "win" or not tagged at all counts as lost.
    m_isWin = node.Tag() == "WIN";
    StartCoroutine(WaitAndComplete());
}

Task UIDialogManager::WaitAndComplete() {
    co_await WaitForSeconds(kEndWaitSeconds);
    Clear();
    ClearButtons();
    if (UITypeAnimator* t = typeAnimator.Get()) t->PlayIdle();
    // Reported last, so that a listener which starts another conversation does not have its new
    // subscriptions removed by Clear.
    if (OnCompleteDialogEvent.HasSubscribers()) OnCompleteDialogEvent.Invoke(m_isWin);
}

void UIDialogManager::Unsubscribe() {
    if (!m_subscribed) return;
    m_tree.OnNodeChanged.Remove(this, &UIDialogManager::OnNodeChanged);
    m_tree.OnConversationLoaded.Remove(this, &UIDialogManager::OnConversationLoaded);
    m_tree.OnConversationEnded.Remove(this, &UIDialogManager::OnConversationEnded);
    m_subscribed = false;
}

void UIDialogManager::Clear() {
    // Detached before End, so nothing the tree raises while ending can reach OnConversationEnded
    // and start a second report.
    Unsubscribe();
    m_tree.End();
    StopTimer();
}

void UIDialogManager::ClearButtons() {
    for (auto& b : maxPlayerChoices)
        if (UIDialogChoiceButton* btn = b.Get()) {
            btn->Clear();
            btn->GetGameObject()->SetActive(false);
        }
}

// Disabling the component ends the conversation; enabling it again does not resume it, and
// StartDialog has to be called anew.
void UIDialogManager::OnDisable() { Clear(); }

void UIDialogManager::OnDestroy() { Unsubscribe(); }

}  // namespace tp
