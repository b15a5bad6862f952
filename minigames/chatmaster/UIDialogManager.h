#pragma once
/// The chat screen: plays one conversation as a messenger chat. The character's lines come in as
/// bubbles, each after two seconds of "typing" (the first at once); at the player's turn the answers
/// show as buttons, optionally coloured for the truthful and false ones; the chosen answer goes out
/// as a bubble. When the conversation ends the screen waits two seconds and reports whether it
/// ended on a node tagged "WIN".
#include <memory>
#include <string>
#include <vector>

#include "minigames/chatmaster/ChatMasterSettings.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Template.h"
#include "platform/dialogue/DialogueTree.h"

namespace tp {

class Transform;
class UIDialogChoiceButton;
class UIDialogElement;
class UIDialogPanelTitle;
class UITypeAnimator;
class UserActiveTimer;
namespace ui {
class Image;
class Text;
}  // namespace ui

class UIDialogManager : public Component {
public:
    /// Seconds of typing before every character line but the first.
    static constexpr float kTypingSeconds = 2.0f;
    /// Seconds between the conversation's end and the report.
    static constexpr float kEndWaitSeconds = 2.0f;

    /// The conversation is over: true when it was won.
    Event<bool> OnCompleteDialogEvent;
    std::shared_ptr<Template> avatarPlayerPrefab;
    std::shared_ptr<Template> avatarNPCPrefab;
    Ref<ui::Image> imgAvatar;
    Ref<ui::Text> txtNameNPC;
    Ref<Transform> rootContent;
    Ref<UITypeAnimator> typeAnimator;
    Ref<UIDialogPanelTitle> panelTitle;
    Ref<GameObject> groupButtons;
    Ref<UserActiveTimer> userActiveTimer;
    Ref<Transform> groupMiniTitle;
    Ref<ui::Text> txtMiniTitle;
    float m_titleStartPosition = 500.0f;
    float m_titleEndPosition = 0.0f;

    void StartDialog(const ChatMasterSettings::ChatMasterLevel* level);
    void CallNext();
    void SetChoices(const DialogueNode& node);
    void ClearButtons();
    void ShowCanvas();
    void HideCanvas();

    /// A text without its inline sprite tags (what a button can show).
    static std::string RemoveSpriteTags(const std::string& text);

    DialogueTree& Tree() { return m_tree; }
    const std::vector<Ref<UIDialogElement>>& Elements() const { return m_elements; }
    const std::vector<Ref<UIDialogChoiceButton>>& Buttons() const { return maxPlayerChoices; }
    int HighlightedAnswer() const { return m_idxBtnTrue; }
    bool IsWin() const { return m_isWin; }

    void Fields(FieldReader& f) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnNodeChanged(const DialogueNode& node);
    void OnConversationLoaded(bool ok);
    void OnConversationEnded(const DialogueNode& node);
    void OnChoice(int index);
    void OnTimeToShowTutorHand();
    void ShowNpcLine(const DialogueNode& node);
    UIDialogElement* AddBubble(const std::shared_ptr<Template>& tmpl, const std::string& text,
                               const std::shared_ptr<Sprite>& sprite);
    Task WaitAndTypeNPC();
    Task WaitAndComplete();
    void Clear();
    void Unsubscribe();
    void StopTimer();

    std::vector<Ref<UIDialogChoiceButton>> maxPlayerChoices;
    std::vector<Ref<UIDialogElement>> m_elements;
    const ChatMasterSettings::ChatMasterLevel* m_currentSettings = nullptr;
    bool m_isWin = false;
    int m_idxBtnTrue = -1;
    bool m_isFirstSentence = true;
    bool m_subscribed = false;
    bool m_timerSubscribed = false;
    DialogueTree m_tree;
};

}  // namespace tp
