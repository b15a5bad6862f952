#pragma once
/// A small interface for tests of the level flow: the interface manager over a level panel with
/// answer buttons, a fail panel and a coin counter, built from a template text the way the game
/// builds its own from data. Header-only: the engine's own tests link no game library.
#include <string>

#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/World.h"

namespace tp::test {

/// Builds the interface under a new root (kept across scene loads when `keep`) and returns the root.
inline GameObject* BuildTestInterface(World& world, bool keep = true, int answerButtons = 2) {
    std::string buttons, refs;
    for (int i = 0; i < answerButtons; ++i) {
        std::string id = "answer" + std::to_string(i);
        buttons += std::string(i ? ", " : "") + R"({ "id": ")" + id + R"(", "name": "btnAnswer)" + std::to_string(i) +
                   R"(", "rect": {}, "components": [ { "type": "Image" }, { "type": "CanvasGroup" }, { "type": "Button" },
                       { "type": "UIQuizButton" },
                       { "type": "ButtonOnClick", "onClick": [ { "target": {"ref": ")" + id + R"("}, "method": "OnClickButton" } ] } ] })";
        refs += std::string(i ? ", " : "") + R"({"ref": ")" + id + R"("})";
    }
    std::string text = R"({ "name": "UIManager", "components": [ { "type": "UIManager", "blocker": {"ref": "blocker"} } ],
      "children": [
        { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
        { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas" } ], "children": [
          { "name": "UIPanelLevel", "rect": {}, "components": [ { "type": "UIPanelLevel", "container": {"ref": "levelContent"},
              "_qbuttons": [ )" + refs + R"( ] } ],
            "children": [ { "id": "levelContent", "name": "Container", "rect": {}, "children": [ )" + buttons + R"( ] } ] },
          { "name": "UIPanelFail", "rect": {}, "components": [ { "type": "UIPanelFail", "container": {"ref": "failContent"},
              "WaitTime": 1.0, "WaitCloseBtnTime": 1.0, "WaitTapTime": 3.0 } ],
            "children": [ { "id": "failContent", "name": "Container", "active": false, "rect": {} } ] },
          { "name": "UIPanelMoneyCounter", "rect": {}, "components": [ { "type": "UIPanelMoneyCounter", "container": {"ref": "moneyContent"} } ],
            "children": [ { "id": "moneyContent", "name": "Container", "active": false, "rect": {} } ] },
          { "id": "blocker", "name": "Blocker", "active": false, "rect": {}, "components": [ { "type": "Image" } ] }
        ] }
      ] })";
    auto tmpl = Template::FromText(text, "test interface");
    GameObject* root = tmpl ? world.Instantiate(*tmpl) : nullptr;
    if (root && keep) world.KeepAcrossLoads(root);
    return root;
}

}  // namespace tp::test

#include <memory>

#include "ads/AdsManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp::test {

/// A world over the game's data with the ads and game managers, an empty save and a copy of the
/// shipped settings that a test may change; interface pieces are built into it from template texts.
class UiWorld {
public:
    UiWorld() {
        Preferences::DeleteAll();
        Resources::SetDataDir(GameDataDir());
        Resources::SetPersistentDir(m_save.Path());
        Resources::ClearCache();
        GameSettings::SetInstance(nullptr);
        GameSettings* shipped = GameSettings::Instance();
        m_settings = shipped ? std::make_shared<GameSettings>(*shipped) : std::make_shared<GameSettings>();
        GameSettings::SetInstance(m_settings);
        m_world = std::make_unique<World>();
        // Kept across scene loads, as the boot loader keeps them.
        GameObject* adsObject = m_world->CreateObject("AdsManager");
        m_world->KeepAcrossLoads(adsObject);
        ads = adsObject->AddComponent<AdsManager>();
        GameObject* gmObject = m_world->CreateObject("GameManager");
        m_world->KeepAcrossLoads(gmObject);
        gm = gmObject->AddComponent<GameManager>();
    }
    ~UiWorld() {
        m_world.reset();
        GameSettings::SetInstance(nullptr);
        Preferences::DeleteAll();
        Resources::ClearCache();
    }
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    World& GetWorld() { return *m_world; }
    GameSettings& Settings() { return *m_settings; }
    UserProgress& Progress() { return gm->UserProgress(); }

    /// Builds a template text (one object with its children) as a new root.
    GameObject* Build(const std::string& text) {
        auto tmpl = Template::FromText(text, "test template");
        return tmpl ? m_world->Instantiate(*tmpl) : nullptr;
    }
    /// The shipped interface manager (the "managers/uimanager" template) as a new root, kept across
    /// scene loads as the boot loader keeps the managers; null when the template cannot be read.
    GameObject* BuildShippedInterface() {
        auto tmpl = Resources::Load<Template>("managers/uimanager");
        GameObject* root = tmpl ? m_world->Instantiate(*tmpl) : nullptr;
        if (root) m_world->KeepAcrossLoads(root);
        return root;
    }
    /// The first component of type T under `root` (inactive included).
    template <class T>
    static T* Get(GameObject* root) {
        return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }
    void Frames(int n) { StepFrames(*m_world, n); }
    void Seconds(double s) { StepSeconds(*m_world, s); }

    AdsManager* ads = nullptr;
    GameManager* gm = nullptr;

private:
    LogCapture m_quiet;
    TempDir m_save;
    std::shared_ptr<GameSettings> m_settings;
    std::unique_ptr<World> m_world;
};

}  // namespace tp::test
