#pragma once
/// Branching conversations (the chat level's dialogue trees), in a small JSON format of our own,
/// read from the resource "dialogues/<name>":
///   { "name": "date", "start": "hello",
///     "nodes": [ { "id": "hello", "player": false, "avatar": "sprites/avatar_amy", "tag": "",
///                  "lines": [ { "text": { "English": "Hi!", "Russian": "Привет!" } } ], "next": "ask" },
///                { "id": "ask", "player": true,
///                  "lines": [ { "text": { "English": "Yes" }, "extra": "true", "next": "win" },
///                             { "text": { "English": "No" }, "extra": "false", "next": "lose" } ] },
///                { "id": "win", "tag": "WIN", "lines": [ { "text": { "English": "Yay" } } ] } ] }
/// A character node says its lines one after another and then goes to "next"; a player node offers
/// its lines as answers, and the chosen line's "next" (else the node's) follows. A node without a
/// next ends the conversation. Texts are per language; a language a line lacks shows its English
/// text, else its first one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Resources.h"

namespace tp {

class Sprite;

struct DialogueLine {
    /// Language name ("English", "Russian") -> text.
    std::map<std::string, std::string> text;
    /// Free text the game reads per line (the chat marks true and false answers with it).
    std::string extra;
    /// The node after this answer; "" = the node's own next.
    std::string next;
};

struct DialogueNodeDef {
    std::string id;
    bool player = false;
    std::vector<DialogueLine> lines;
    /// Sprite resource path of the speaker's avatar; "" for none.
    std::string avatar;
    std::string tag;
    std::string next;
};

struct DialogueConversation {
    std::string name;
    std::string start;
    std::vector<DialogueNodeDef> nodes;
    /// Index of the node with this id, or -1.
    int Find(const std::string& id) const;

    /// Parses a conversation; nullptr and an error line naming `where` when it cannot be played
    /// (not JSON, no nodes, a start that names no node). Broken entries are logged and skipped;
    /// a next that names no node ends the conversation there (logged once, here).
    static std::shared_ptr<DialogueConversation> FromJson(const std::string& text, const std::string& where);
};

template <>
struct ResourceLoader<DialogueConversation> {
    static std::shared_ptr<DialogueConversation> Load(const std::string& path);
};

/// What the game reads of the node the conversation stands at.
class DialogueNode {
public:
    bool IsPlayer() const { return m_def && m_def->player; }
    /// The node's lines in the tree's language.
    const std::vector<std::string>& Lines() const { return m_lines; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    /// The line now said (a character node), or the chosen answer (a player node).
    int LineIndex() const { return m_lineIndex; }
    /// The current line's text, or "" when there is none.
    std::string CurrentLine() const;
    /// Extra data of line i ("" out of range).
    std::string ExtraData(int i) const;
    /// The avatar, or nullptr.
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    const std::string& Tag() const;
    const std::string& Id() const;

private:
    friend class DialogueTree;
    const DialogueNodeDef* m_def = nullptr;
    std::vector<std::string> m_lines;
    int m_lineIndex = 0;
    std::shared_ptr<Sprite> m_sprite;
};

/// Plays one conversation at a time. Loading raises OnConversationLoaded before anything is said,
/// so the game can set the language first; Begin raises OnNodeChanged with the first node.
class DialogueTree {
public:
    /// The conversation was loaded (true) or could not be (false, logged).
    Event<bool> OnConversationLoaded;
    Event<const DialogueNode&> OnNodeChanged;
    /// The conversation ran past its last node (or was ended by the game), with the node it ended on.
    Event<const DialogueNode&> OnConversationEnded;

    /// Loads "dialogues/<name>" (once per run; cached); false and a log line when it is missing or broken.
    bool Load(const std::string& name);
    /// Uses an already parsed conversation (tests, tools).
    void Use(std::shared_ptr<const DialogueConversation> conversation);
    /// Starts at the start node; false when nothing is loaded.
    bool Begin();
    /// A character node: its next line, then the next node. A player node: the node that the chosen
    /// line (`SetLineIndex`) leads to. Past the last node the conversation ends.
    void Next();
    /// Stops the conversation; raises OnConversationEnded only when it was running.
    void End();
    /// "English", "Russian": the texts of the nodes from now on (the current node is read again).
    void SetLanguage(const std::string& language);
    const std::string& Language() const { return m_language; }

    bool IsRunning() const { return m_running; }
    const DialogueNode& CurrentNode() const { return m_node; }
    int LineIndex() const { return m_node.m_lineIndex; }
    /// Out-of-range indices are logged and ignored.
    void SetLineIndex(int index);

private:
    void Enter(int nodeIndex);
    void Fill();
    void Finish();

    std::shared_ptr<const DialogueConversation> m_conversation;
    std::string m_language = "English";
    DialogueNode m_node;
    int m_nodeIndex = -1;
    bool m_running = false;
};

}  // namespace tp
