/*
 * Reads conversations from JSON, checks them, and walks a tree through them node by node. FromJson
 * turns the text into a list of nodes, dropping broken entries and refusing what could not be
 * started. The tree shares that conversation and keeps a current node with a pointer into it;
 * Enter fills in the node's texts and avatar and raises OnNodeChanged, and Next picks where to go.
 * An index of -1, from an empty or unknown next, leads through Enter to Finish. Load or Use must
 * come before Begin, and Next does nothing until Begin has run.
 */
#include "platform/dialogue/DialogueTree.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/render/Sprite.h"

namespace tp {
namespace {
using json = nlohmann::json;

const std::string kEmpty;

// A missing key and a value that is not a string both give "", so callers treat a wrong type as
// absent and no exception is thrown.
std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Report(const std::string& where, const std::string& what) { Log::Error("DIALOGUE: " + where + ": " + what); }
}  // namespace

int DialogueConversation::Find(const std::string& id) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].id == id) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<DialogueConversation> DialogueConversation::FromJson(const std::string& text, const std::string& where) {
    // With exceptions switched off, bad text comes back as a discarded value, which the next test
    // catches together with valid JSON that is not an object.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Report(where, "not a JSON object");
        return nullptr;
    }
    auto c = std::make_shared<DialogueConversation>();
    c->name = Text(j, "name");
    c->start = Text(j, "start");
    auto nodes = j.find("nodes");
    if (nodes == j.end() || !nodes->is_array() || nodes->empty()) {
        Report(where, "needs a list of 'nodes'");
        return nullptr;
    }
    for (size_t i = 0; i < nodes->size(); ++i) {
        const json& n = (*nodes)[i];
        std::string at = "node " + std::to_string(i);
        if (!n.is_object() || Text(n, "id").empty()) {
            Report(where, at + " needs an 'id' (skipped)");
            continue;
        }
        DialogueNodeDef def;
        def.id = Text(n, "id");
        // Looks only at the nodes kept so far, so the first of two equal ids wins and each id
        // names one node.
        if (c->Find(def.id) >= 0) {
            Report(where, "node '" + def.id + "' appears twice (the first is kept)");
            continue;
        }
        auto player = n.find("player");
        def.player = player != n.end() && player->is_boolean() && player->get<bool>();
        def.avatar = Text(n, "avatar");
        def.tag = Text(n, "tag");
        def.next = Text(n, "next");
        auto lines = n.find("lines");
        if (lines != n.end() && lines->is_array()) {
            for (const json& l : *lines) {
                DialogueLine line;
                auto texts = l.is_object() ? l.find("text") : l.end();
                if (!l.is_object() || texts == l.end() || !texts->is_object()) {
                    Report(where, "a line of node '" + def.id + "' has no 'text' by language (skipped)");
                    continue;
                }
                for (auto it = texts->begin(); it != texts->end(); ++it)
                    if (it->is_string()) line.text[it.key()] = it->get<std::string>();
                line.extra = Text(l, "extra");
                line.next = Text(l, "next");
                def.lines.push_back(std::move(line));
            }
        }
        c->nodes.push_back(std::move(def));
    }
    if (c->nodes.empty()) {
        Report(where, "no playable node");
        return nullptr;
    }
    if (c->start.empty()) c->start = c->nodes.front().id;
    if (c->Find(c->start) < 0) {
        Report(where, "the start '" + c->start + "' names no node");
        return nullptr;
    }
    // A next may name a node further down, so links are checked only once all nodes are in. A
    // broken one is reported and left as it is; Next later gets -1 from Find and ends the
    // conversation.
    for (const DialogueNodeDef& n : c->nodes) {
        if (!n.next.empty() && c->Find(n.next) < 0)
            Report(where, "node '" + n.id + "' goes on to '" + n.next + "', which is no node (the conversation ends there)");
        for (const DialogueLine& l : n.lines)
            if (!l.next.empty() && c->Find(l.next) < 0)
                Report(where, "an answer of node '" + n.id + "' leads to '" + l.next + "', which is no node (the conversation ends there)");
    }
    return c;
}

std::shared_ptr<DialogueConversation> ResourceLoader<DialogueConversation>::Load(const std::string& path) {
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) {
        Resources::ReportMissing(path, "conversation");
        return nullptr;
    }
    auto text = Resources::ReadFile(file);
    if (!text) {
        Log::Error("DIALOGUE: cannot read " + file);
        return nullptr;
    }
    return DialogueConversation::FromJson(*text, path);
}

// --- Node ------------------------------------------------------------------------------------------

std::string DialogueNode::CurrentLine() const {
    return m_lineIndex >= 0 && m_lineIndex < LineCount() ? m_lines[static_cast<size_t>(m_lineIndex)] : std::string();
}

std::string DialogueNode::ExtraData(int i) const {
    if (!m_def || i < 0 || i >= static_cast<int>(m_def->lines.size())) return {};
    return m_def->lines[static_cast<size_t>(i)].extra;
}

const std::string& DialogueNode::Tag() const { return m_def ? m_def->tag : kEmpty; }
const std::string& DialogueNode::Id() const { return m_def ? m_def->id : kEmpty; }

// --- Tree ------------------------------------------------------------------------------------------

bool DialogueTree::Load(const std::string& name) {
    auto c = Resources::Load<DialogueConversation>("dialogues/" + name);
    if (!c) {
        Log::Error("DIALOGUE: no conversation '" + name + "'");
        m_conversation.reset();
        if (OnConversationLoaded.HasSubscribers()) OnConversationLoaded.Invoke(false);
        return false;
    }
    Use(c);
    return true;
}

void DialogueTree::Use(std::shared_ptr<const DialogueConversation> conversation) {
    m_conversation = std::move(conversation);
    m_running = false;
    m_nodeIndex = -1;
    m_node = DialogueNode{};
    if (OnConversationLoaded.HasSubscribers()) OnConversationLoaded.Invoke(m_conversation != nullptr);
}

bool DialogueTree::Begin() {
    if (!m_conversation) {
        Log::Error("DIALOGUE: Begin without a conversation");
        return false;
    }
    m_running = true;
    // FromJson makes sure the start exists, but a conversation handed to Use may lack it. Enter
    // then gets -1 and ends it at once, while Begin still returns true.
    Enter(m_conversation->Find(m_conversation->start));
    return true;
}

void DialogueTree::Enter(int nodeIndex) {
    if (nodeIndex < 0) {
        Finish();
        return;
    }
    m_nodeIndex = nodeIndex;
    // A fresh node drops the last one's lines, avatar and line index. Its m_def points into the
    // conversation's vector, so it is valid only while that conversation lives. The event comes
    // last, when texts and avatar are in place.
    m_node = DialogueNode{};
    m_node.m_def = &m_conversation->nodes[static_cast<size_t>(nodeIndex)];
    Fill();
    if (!m_node.m_def->avatar.empty()) m_node.m_sprite = Resources::Load<Sprite>(m_node.m_def->avatar);
    if (OnNodeChanged.HasSubscribers()) OnNodeChanged.Invoke(m_node);
}

// Adds one string per line even when a line has no text at all, so index i means the same line
// here, in ExtraData and in Next.
void DialogueTree::Fill() {
    m_node.m_lines.clear();
    if (!m_node.m_def) return;
    for (const DialogueLine& l : m_node.m_def->lines) {
        auto it = l.text.find(m_language);
        if (it == l.text.end()) it = l.text.find("English");
        if (it == l.text.end()) it = l.text.begin();
        m_node.m_lines.push_back(it != l.text.end() ? it->second : std::string());
    }
}

void DialogueTree::Next() {
    if (!m_running || !m_node.m_def) return;
    const DialogueNodeDef& def = *m_node.m_def;
    std::string next = def.next;
    // A player node leaves on the first Next, by the chosen line. A character node with three
    // lines goes through indices 0, 1 and 2 and leaves on the third Next.
    if (def.player) {
        int i = m_node.m_lineIndex;
        if (i >= 0 && i < static_cast<int>(def.lines.size()) && !def.lines[static_cast<size_t>(i)].next.empty())
            next = def.lines[static_cast<size_t>(i)].next;
    } else if (m_node.m_lineIndex + 1 < m_node.LineCount()) {
        ++m_node.m_lineIndex;
        if (OnNodeChanged.HasSubscribers()) OnNodeChanged.Invoke(m_node);
        return;
    }
    Enter(next.empty() ? -1 : m_conversation->Find(next));
}

void DialogueTree::End() {
    if (m_running) Finish();
}

void DialogueTree::Finish() {
    // Cleared before the event, so an End or Next called from a handler does nothing and the event
    // is not raised twice. m_node is kept, as the handlers receive it.
    m_running = false;
    if (OnConversationEnded.HasSubscribers()) OnConversationEnded.Invoke(m_node);
}

void DialogueTree::SetLanguage(const std::string& language) {
    m_language = language;
    // Only the texts are read again: the line index stays and OnNodeChanged is not raised, so a
    // view on screen has to refresh itself.
    Fill();
}

void DialogueTree::SetLineIndex(int index) {
    if (index < 0 || index >= m_node.LineCount()) {
        Log::Warning("DIALOGUE: no line " + std::to_string(index) + " in node '" + m_node.Id() + "'");
        return;
    }
    m_node.m_lineIndex = index;
}

}  // namespace tp
