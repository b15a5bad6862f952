/*
 * Fills one leaderboard row and animates its numbers. SetPosition and SetScore are the common
 * path: UpdateInfo and the tweens of RollValues write through them, so a stored number and its
 * text change together. The text and image handles may be empty; the stored values are then kept
 * without being shown.
 */
#include "ui/leaderboard/LeaderBoardUser.h"

#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIMoneyAnimator2.h"

namespace tp {

TP_REGISTER_COMPONENT(LeaderBoardUser);

void LeaderBoardUser::Fields(FieldReader& f) {
    f("m_positionText", m_positionText);
    f("m_nameText", m_nameText);
    f("m_scoreText", m_scoreText);
    f("m_user", m_user);
    f("FlyTarget", FlyTarget);
}

void LeaderBoardUser::SetPosition(int64_t v) {
    m_position = v;
    if (ui::Text* t = m_positionText.Get()) t->SetText("#" + std::to_string(v));
}

void LeaderBoardUser::SetScore(int64_t v) {
    m_score = v;
    if (ui::Text* t = m_scoreText.Get()) t->SetText(UIMoneyAnimator2::MoneyToString(v));
}

void LeaderBoardUser::UpdateInfo(int64_t position, const std::string& name, int64_t score, bool user,
                                 const std::string& country) {
    m_isUser = user;
    SetPosition(position);
    if (ui::Text* t = m_nameText.Get()) {
        // With no country the flag is picked at random by index, so a second call for the same row
        // can change it; with one, the sprite is found by name.
        std::string flag = country.empty() ? "<sprite=\"flags\" index=" + std::to_string(Random::Range(0, 219)) + ">"
                                           : "<sprite=\"flags\" name=\"" + country + "\">";
        t->SetText(flag + name);
        if (user) t->SetFontSize(48);
    }
    if (user) {
        SetScore(score);
        if (ui::Text* t = m_scoreText.Get()) t->GetGameObject()->SetActive(true);
    } else if (ui::Text* t = m_scoreText.Get()) {
        // A bot row hides its score and leaves m_score alone, so Score() there is not the `score`
        // passed in.
        t->GetGameObject()->SetActive(false);
    }
    if (ui::Image* i = m_user.Get()) i->SetEnabled(user);
}

void LeaderBoardUser::Show() { GetGameObject()->SetActive(true); }

void LeaderBoardUser::KillRoll() {
    m_rollPosition.Kill();
    m_rollScore.Kill();
}

void LeaderBoardUser::RollValues(int64_t position_to, int64_t score_to, float duration, float pause) {
    // An earlier pair of tweens still running would write the same two fields, so it is stopped
    // before the new pair starts from the current values.
    KillRoll();
    m_rollPosition = Tweens::To(this, [this] { return m_position; }, [this](int64_t v) { SetPosition(v); }, position_to,
                                duration)
                         .SetDelay(pause)
                         .SetEase(Ease::Linear);
    m_rollScore = Tweens::To(this, [this] { return m_score; }, [this](int64_t v) { SetScore(v); }, score_to, duration)
                      .SetDelay(pause)
                      .SetEase(Ease::Linear);
}

}  // namespace tp
