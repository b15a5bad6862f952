/*
 * Writes the numbers on two level-end displays. SetLevel fills the level strip in one pass, and
 * Show and Hide then switch its map object. The percentage is driven by frames: StartCounter draws
 * the bounds and raises m_isCounting, and Update moves the value and rewrites the label while that
 * flag stands.
 */
#include "ui/LevelCounters.h"

#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "ui/UIRandom.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelMapCounter);
TP_REGISTER_COMPONENT(YouAreSmarterCounter);

void LevelMapCounter::Fields(FieldReader& f) {
    f("map", map);
    f("groupUpper", groupUpper);
    f("groupBottom", groupBottom);
}

void LevelMapCounter::SetLevel(int lvl) {
    for (size_t i = 0; i < groupUpper.size(); ++i)
        if (ui::Text* t = groupUpper[i].Get()) {
            // Signed arithmetic lets n fall below 1: with lvl 2 the first label gets "1" and the
            // next two, with n at 0 and -1, are blanked.
            int n = lvl - 1 - static_cast<int>(i);
            t->SetText(n > 0 ? std::to_string(n) : std::string());
        }
    for (size_t i = 0; i < groupBottom.size(); ++i)
        if (ui::Text* t = groupBottom[i].Get()) t->SetText(std::to_string(lvl + 1 + static_cast<int>(i)));
}

void LevelMapCounter::Show() {
    if (GameObject* m = map.Get()) m->SetActive(true);
}

void LevelMapCounter::Hide() {
    if (GameObject* m = map.Get()) m->SetActive(false);
}

void YouAreSmarterCounter::Fields(FieldReader& f) { f("m_txtCounter", m_txtCounter); }

void YouAreSmarterCounter::StartCounter() {
    if (!m_txtCounter) m_txtCounter.Reset(GetComponent<ui::Text>());
    m_countCurrent = static_cast<float>(UIRandom::Range(30, 60));
    m_countMax = UIRandom::Range(70, 95);
    // The two ranges do not overlap, so the speed is positive; a draw of 40 and 80 gives 40 a
    // second.
    m_speed = static_cast<float>(m_countMax) - m_countCurrent;
    m_isCounting = true;
}

void YouAreSmarterCounter::Update() {
    if (!m_isCounting) return;
    m_countCurrent += Time::DeltaTime() * m_speed;
    if (m_countCurrent >= static_cast<float>(m_countMax)) {
        m_isCounting = false;
        return;
    }
    if (ui::Text* t = m_txtCounter.Get())
        t->SetText(MDebug::Format(Target, {std::to_string(static_cast<int>(m_countCurrent))}));
}

}  // namespace tp
