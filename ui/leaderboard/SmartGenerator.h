#pragma once
/// The bot names of the simulated leaderboard. It draws names from the list "usernamegenerator/names"
/// so that a name does not come back until about half the list has been drawn, and can make new
/// names from the word lists beside it (adjective, verb or adverb + noun).
#include <random>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tp {

class SmartGenerator : public Singleton<SmartGenerator> {
public:
    /// The adverbs are loaded.
    bool IsReady() const { return m_ready; }
    /// A bot name; "Player" (logged) when there are no names at all.
    std::string GetName();
    /// A made-up name of 3 to 10 characters; a fixed name (logged) when the word lists cannot make one.
    std::string GenerateName(bool upperCase, bool allinOne);

    /// Replaces the lists (the resources at creation; tests and tools give their own).
    void SetLists(std::vector<std::string> names, std::vector<std::string> adjectives, std::vector<std::string> nouns,
                  std::vector<std::string> verbs, std::vector<std::string> adverbs);
    int NamesRange() const { return m_namesRange; }
    size_t NamesLeft() const { return m_names.size(); }
    size_t NamesUsed() const { return m_usedNames.size(); }

    void Awake() override;

private:
    void Load();
    const std::string* DrawWord(const std::vector<std::string>& words);

    std::mt19937 m_ran{std::random_device{}()};
    std::vector<std::string> m_adjs, m_nouns, m_verbs, m_adverbs;
    std::vector<std::string> m_names, m_usedNames;
    int m_namesRange = 1000;
    bool m_ready = false;
};

}  // namespace tp
