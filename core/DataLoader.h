#pragma once
/// The boot scene's loader: the one place where the long-lived managers come into being. At its
/// creation it starts the analytics services, creates the nine managers from their templates in a
/// fixed order (each kept across scene loads) and counts the session; on its first frame it writes
/// the A/B-dependent ad switches, starts the A/B group selection and hands over to the game
/// manager once remote configuration has arrived (or is off, or the start time-out has passed).
#include <memory>
#include <string>

#include "platform/Component.h"

namespace tp {

class Template;

class DataLoader : public Component {
public:
    std::shared_ptr<Template> adsManagerTemplate;
    std::shared_ptr<Template> gameManagerTemplate;
    std::shared_ptr<Template> uiManagerTemplate;
    std::shared_ptr<Template> analyticsControllerTemplate;
    std::shared_ptr<Template> prefabManagerTemplate;
    std::shared_ptr<Template> achievementManagerTemplate;
    std::shared_ptr<Template> audioManagerTemplate;
    std::shared_ptr<Template> localizatorTemplate;
    std::shared_ptr<Template> smartGeneratorTemplate;

    /// Seconds since the loader's first frame; read by the Firebase wait.
    double m_waitBytebrewTime = 0.0;

    /// Each stores its integer keys, then saves the preferences.
    static void MrecABSelector(const std::string& group);
    static void AppOpenABSelector(const std::string& group);
    /// Publisher KANDEL: group "A" switches money counting and the leaderboard off for this run,
    /// any other group on (the settings asset in memory only).
    static void LeaderBoardABSelector(const std::string& group);

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Waits (bounded by the start time-out) for DevToDev's remote configuration when it is switched
    /// on, then calls `GameManager.StartGame` exactly once.
    Task LoadRemoteConfigDevToDev();
    /// The Firebase variant; the start sequence does not run it.
    Task LoadRemoteConfigFirebase();

private:
    Task StartSequence();
    void StartGameOnce();
    bool m_startGameCalled = false;
};

}  // namespace tp
