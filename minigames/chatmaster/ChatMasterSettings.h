#pragma once
/// The chat levels (resource "chatmastersettings", handed out by the game manager): per level the
/// conversation, its background and how the answers are presented.
#include <string>
#include <vector>

#include "platform/Fields.h"

namespace tp {

struct ChatMasterSettings {
    struct ChatMasterLevel {
        bool m_foldout = false;
        std::string Description;
        /// Truthful answers green, false ones red.
        bool ColoredButtons = false;
        /// The hand on the truthful answer after 2 s without input, instead of the buttons' wobble.
        bool TutorialHand = false;
        /// The conversation's name; also the prefix of its title and character-name texts.
        std::string DialogFileName;
        /// A template in "chatmasterstories/".
        std::string BackgroundSkeleton;
        /// Plays the background's "start" as a prologue.
        bool Prolog = false;
        void Fields(FieldReader& f) {
            f("m_foldout", m_foldout);
            f("Description", Description);
            f("ColoredButtons", ColoredButtons);
            f("TutorialHand", TutorialHand);
            f("DialogFileName", DialogFileName);
            f("BackgroundSkeleton", BackgroundSkeleton);
            f("Prolog", Prolog);
        }
    };
    std::vector<ChatMasterLevel> Levels;

    /// The entry at idx; any other index logs "Chat SETTINGS: Wrong ID: <idx>" and gives entry 0
    /// (nullptr only for an empty list).
    const ChatMasterLevel* GetLevel(int idx) const;

    void Fields(FieldReader& f) { f("Levels", Levels); }
};

}  // namespace tp
