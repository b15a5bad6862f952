#pragma once
/// Two displays of the level-end panels: the strip of level numbers on the level-complete panel's
/// map (the levels before and after the one just reached), and the percentage that counts up over
/// about a second from a random start to a random end ("you are smarter than N%").
#include <vector>

#include "platform/Component.h"

namespace tp {

namespace ui {
class Text;
}

class LevelMapCounter : public Component {
public:
    Ref<GameObject> map;
    /// Labels of the levels before, nearest first.
    std::vector<Ref<ui::Text>> groupUpper;
    /// Labels of the levels after, nearest first.
    std::vector<Ref<ui::Text>> groupBottom;

    /// Upper label i shows lvl - 1 - i (empty at 0 or below); lower label i shows lvl + 1 + i.
    void SetLevel(int lvl);
    void Show();
    void Hide();

    void Fields(FieldReader& f) override;
};

class YouAreSmarterCounter : public Component {
public:
    static constexpr const char* Target = "{0}%";

    /// The label (the one on its object when not set).
    Ref<ui::Text> m_txtCounter;

    /// From a random 30..59 to a random 70..94 in about a second; the label is not written here.
    void StartCounter();
    void StopCounter() { m_isCounting = false; }
    void Clear() { m_isCounting = false; }

    bool IsCounting() const { return m_isCounting; }
    float Current() const { return m_countCurrent; }
    int Max() const { return m_countMax; }

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnDisable() override { m_isCounting = false; }

private:
    bool m_isCounting = false;
    float m_countCurrent = 0.0f;
    int m_countMax = 0;
    float m_speed = 0.0f;
};

}  // namespace tp
