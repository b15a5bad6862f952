// libFuzzer target: a conversation file of the chat level, parsed and then walked to its end,
// choosing each answer in turn, in every language the lines name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/dialogue/DialogueTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::Log::SetEcho(false);
    std::string text(reinterpret_cast<const char*>(data), size);
    auto conversation = tp::DialogueConversation::FromJson(text, "fuzz");
    if (!conversation) return 0;
    for (const char* language : {"English", "Russian", "Klingon"}) {
        for (int choice = 0; choice < 3; ++choice) {
            tp::DialogueTree tree;
            int steps = 0;
            tree.OnNodeChanged.Add([&](const tp::DialogueNode& node) {
                (void)node.CurrentLine();
                (void)node.ExtraData(node.LineIndex());
                (void)node.Tag();
            });
            tree.Use(conversation);
            tree.SetLanguage(language);
            tree.Begin();
            // A conversation may loop for ever; the walk stops after a bounded number of steps.
            while (tree.IsRunning() && steps++ < 1000) {
                if (tree.CurrentNode().IsPlayer() && tree.CurrentNode().LineCount() > 0)
                    tree.SetLineIndex(choice % tree.CurrentNode().LineCount());
                tree.Next();
            }
            tree.End();
        }
    }
    return 0;
}
