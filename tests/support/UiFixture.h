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
